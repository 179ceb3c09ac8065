// Draws every picture the editor ships: the 30 image-list icons, the face, body and legs pictures of the
// batting-stance panels, the splash picture, the SAVE button and the program icon.
//
//   QT_QPA_PLATFORM=offscreen draw_assets [ASSETS_DIR] [--preview]
//
// ASSETS_DIR defaults to the assets directory of the source tree. With --preview the program draws nothing;
// it reads the PNGs back and writes enlarged contact sheets generator/preview_*.png for looking at them
// (delete those before committing). Everything is drawn from tables and fixed numbers, so two runs write the
// same pixels.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>
#include <string_view>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------------------
// Common colours and helpers

const QColor kPanelBackground(0xC4, 0xF0, 0xF4);  // the light cyan behind every stance picture
// Navy is shared by the cap, collar, undershirt sleeves, belt and socks, so the face, body and
// legs pictures carry the same uniform trim.
const QColor kNavy(0x1E, 0x2C, 0x66);
const QColor kJersey(0xF4, 0xF4, 0xF0);
const QColor kJerseyLine(0x8C, 0x98, 0xA4);
// Wood and wood outline are used only by drawBat, so every bat in the face and body pictures has
// the same colours.
const QColor kWood(0xDC, 0xAC, 0x64);
const QColor kWoodLine(0x86, 0x58, 0x24);

// Blends each channel, alpha included, in a straight line from a (t = 0) to b (t = 1). For
// example, t = 0.5 between opaque red (1, 0, 0) and opaque blue (0, 0, 1) gives (0.5, 0, 0.5). The
// callers pass t from 0 to 1: the lip tint uses 0.15 or 0.35, and the title rows use row / 6.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Turns an angle, measured clockwise from straight up on screen, into a unit vector in painter
// coordinates, where y grows downwards. 0 degrees gives (0, -1), which points up. 90 degrees gives
// (1, 0), which points right. -90 degrees gives (-1, 0).
QPointF unitFromAngle(double degreesFromUp)
{
    const double r = degreesFromUp * std::numbers::pi / 180.0;
    return {std::sin(r), -std::cos(r)};
}

// Creates the parent folder first, so that imagelist, faces, bodies, legs and generator need not
// exist beforehand. A failed write prints the path and returns false instead of stopping the run,
// so the callers can go on with the other pictures.
bool save(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "draw_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// A 5 x 7 pixel font for monograms, the SAVE label and the title; crisp at any whole scale.

struct Glyph {
    char ch;
    std::array<const char*, 7> rows;
};

// Only the capital letters A to Z and the space have glyphs. Any other character, lower case
// included, finds no glyph, and drawPixelText leaves a blank cell for it.
constexpr std::array kGlyphs = {
    Glyph{'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    Glyph{'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    Glyph{'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    Glyph{'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    Glyph{'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    Glyph{'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    Glyph{'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    Glyph{'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    Glyph{'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    Glyph{'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    Glyph{'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    Glyph{'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    Glyph{'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    Glyph{'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    Glyph{'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    Glyph{'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    Glyph{'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    Glyph{'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    Glyph{'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    Glyph{'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    Glyph{'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    Glyph{'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    Glyph{'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    Glyph{'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    Glyph{'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    Glyph{'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    Glyph{' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

// A linear search over the 27 entries. It returns nullptr for any character that is not in the
// table.
const Glyph* findGlyph(char c)
{
    for (const Glyph& g : kGlyphs)
        if (g.ch == c)
            return &g;
    return nullptr;
}

struct PixelText {
    // Each font pixel becomes a scale x scale square, so the letters stay sharp at any whole
    // scale.
    int scale = 1;
    bool bold = false;  // every stroke one pixel (times scale) wider to the right
    int gap = 1;        // empty columns between letters
};

// The width is n letters times (glyph width + gap) times scale, less the one trailing gap. For
// example, "NY" with scale 1, no bold and gap 2 gives 2 * 7 - 2 = 12. A bold "A" with gap 1 gives
// 7 - 1 = 6. "ZOR EDITOR" at scale 5 with gap 1 gives 10 * 6 * 5 - 5 = 295.
int pixelTextWidth(std::string_view text, const PixelText& style)
{
    if (text.empty())
        return 0;
    // Bold counts one extra column because drawPixelText fills each set pixel two scaled pixels
    // wide, so a stroke in column 4 reaches into column 5.
    const int glyphW = 5 + (style.bold ? 1 : 0);
    return static_cast<int>(text.size()) * (glyphW + style.gap) * style.scale - style.gap * style.scale;
}

// (x, y) is the top-left corner of the first letter. This per-letter step must stay equal to the
// one in pixelTextWidth, or text centred by that width would drift to one side.
void drawPixelText(QPainter& p, int x, int y, std::string_view text, const QColor& color, const PixelText& style)
{
    const int s = style.scale;
    const int advance = (5 + (style.bold ? 1 : 0) + style.gap) * s;
    for (char c : text) {
        if (const Glyph* g = findGlyph(c)) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[static_cast<size_t>(row)][col] == '#')
                        p.fillRect(x + col * s, y + row * s, s * (style.bold ? 2 : 1), s, color);
        }
        // The pen moves on even when a character has no glyph, so an unknown character still takes
        // one letter's width, just as pixelTextWidth counts it.
        x += advance;
    }
}

// A picture given as rows of characters; each character names a colour of the palette, '.' is left alone.
using Palette = std::map<char, QColor>;

// Each row is read up to its own terminating NUL, so rows may differ in length. Any character not
// in the palette, '.' included, leaves the pixel underneath unchanged. On a transparent image this
// keeps the background clear around the sprite.
void drawSprite(QPainter& p, int x, int y, const std::vector<const char*>& rows, const Palette& palette)
{
    for (size_t row = 0; row < rows.size(); ++row)
        for (int col = 0; rows[row][col] != '\0'; ++col) {
            const auto it = palette.find(rows[row][col]);
            if (it != palette.end())
                p.fillRect(x + col, y + static_cast<int>(row), 1, 1, it->second);
        }
}

// ---------------------------------------------------------------------------------------------------------
// The image list: 28 team icons and the AL and NL badges, 18 x 18 on a transparent background.

enum class Shape { Circle, Square, Shield, SplitCircle };
// Letters and Pinstripes draw nothing in drawEmblem. Pinstripes are painted by drawIcon, and any
// letters come from the letters field.
enum class Emblem { Letters, Halo, Socks, Mountains, Stripes, Fish, Star, Crown, Anchor, Bird, Pinstripes };

// One row of the image-list table. Every colour and shape choice for an icon is read from here;
// drawIcon holds no per-team code.
struct IconLook {
    // This number becomes the file name, zero-padded to two digits, so entry 7 is written as
    // imagelist/07.png.
    int entry;  // 1-based entry of the image list
    const char* team;
    Shape shape;
    QColor fill;
    QColor border;
    // The ink colour is used both for the pixel-font letters and for the emblem's main colour.
    QColor ink;  // letters or emblem
    // An empty string means no letters are drawn. Only capitals and spaces have glyphs.
    const char* letters;
    Emblem emblem;
};

// Ordered by image-list entry, which is not the toolbar order.
const std::array<IconLook, 30> kIcons = {{
    {1, "Angels", Shape::Circle, QColor(0xBA, 0x10, 0x28), QColor(0x20, 0x24, 0x5C), Qt::white, "A", Emblem::Halo},
    {2, "Braves", Shape::Circle, QColor(0x14, 0x24, 0x52), QColor(0xCC, 0x16, 0x30), QColor(0xE8, 0x2C, 0x40), "B", Emblem::Letters},
    {3, "Orioles", Shape::Square, QColor(0xF2, 0x78, 0x14), QColor(0x10, 0x10, 0x10), QColor(0x10, 0x10, 0x10), "O", Emblem::Letters},
    {4, "Red Sox", Shape::Circle, Qt::white, QColor(0x14, 0x24, 0x52), QColor(0xC8, 0x16, 0x2C), "", Emblem::Socks},
    {5, "Cubs", Shape::Circle, QColor(0x10, 0x38, 0x9C), QColor(0xCC, 0x20, 0x30), Qt::white, "C", Emblem::Letters},
    {6, "Reds", Shape::Circle, Qt::white, QColor(0xC4, 0x12, 0x26), QColor(0xC4, 0x12, 0x26), "R", Emblem::Letters},
    {7, "Indians", Shape::Square, QColor(0x14, 0x22, 0x48), QColor(0xD0, 0x18, 0x2C), Qt::white, "CL", Emblem::Letters},
    {8, "Rockies", Shape::Square, QColor(0xC8, 0xD4, 0xE0), QColor(0x3C, 0x14, 0x6C), QColor(0x4A, 0x1C, 0x80), "", Emblem::Mountains},
    {9, "White Sox", Shape::Circle, QColor(0x14, 0x14, 0x14), QColor(0x9C, 0xA4, 0xAC), Qt::white, "", Emblem::Socks},
    {10, "Tigers", Shape::Square, QColor(0xF4, 0x88, 0x1C), QColor(0x14, 0x20, 0x40), QColor(0x14, 0x14, 0x14), "", Emblem::Stripes},
    {11, "Marlins", Shape::Circle, QColor(0x18, 0xA8, 0xA8), QColor(0x10, 0x10, 0x10), QColor(0x10, 0x10, 0x10), "", Emblem::Fish},
    {12, "Astros", Shape::Circle, QColor(0x10, 0x24, 0x50), QColor(0xF0, 0x6C, 0x10), QColor(0xF4, 0x7C, 0x18), "", Emblem::Star},
    {13, "Royals", Shape::Square, QColor(0x10, 0x48, 0xA8), QColor(0x0C, 0x24, 0x60), QColor(0xF0, 0xC4, 0x30), "", Emblem::Crown},
    {14, "Dodgers", Shape::Circle, QColor(0x10, 0x5C, 0xB4), Qt::white, Qt::white, "LA", Emblem::Letters},
    {15, "Brewers", Shape::Shield, QColor(0x14, 0x24, 0x4C), QColor(0xE0, 0xAC, 0x28), QColor(0xF0, 0xC0, 0x38), "BR", Emblem::Letters},
    {16, "Twins", Shape::Shield, QColor(0xC8, 0x14, 0x2C), QColor(0x10, 0x20, 0x50), Qt::white, "MN", Emblem::Letters},
    {17, "Expos", Shape::SplitCircle, QColor(0xD0, 0x18, 0x2C), QColor(0x10, 0x34, 0x8C), Qt::white, "EX", Emblem::Letters},
    {18, "Mets", Shape::Circle, QColor(0x10, 0x30, 0x80), QColor(0xF2, 0x70, 0x14), QColor(0xFF, 0x84, 0x1C), "NY", Emblem::Letters},
    {19, "Yankees", Shape::Square, Qt::white, QColor(0x10, 0x1C, 0x40), QColor(0x10, 0x1C, 0x40), "NY", Emblem::Pinstripes},
    {20, "Athletics", Shape::Square, QColor(0x0C, 0x4C, 0x34), QColor(0xF0, 0xB8, 0x20), QColor(0xF4, 0xC0, 0x28), "A", Emblem::Letters},
    {21, "Phillies", Shape::Square, QColor(0xD0, 0x18, 0x30), QColor(0x14, 0x2C, 0x78), Qt::white, "P", Emblem::Letters},
    {22, "Pirates", Shape::Circle, QColor(0x12, 0x12, 0x12), QColor(0xF4, 0xB8, 0x14), QColor(0xF8, 0xC0, 0x1C), "P", Emblem::Letters},
    {23, "Padres", Shape::Circle, QColor(0x4A, 0x34, 0x20), QColor(0xF0, 0xC0, 0x40), QColor(0xF8, 0xCC, 0x48), "SD", Emblem::Letters},
    {24, "Mariners", Shape::Circle, QColor(0x0C, 0x24, 0x48), QColor(0x14, 0x88, 0x84), QColor(0x28, 0xC0, 0xB4), "", Emblem::Anchor},
    {25, "Giants", Shape::Square, QColor(0x14, 0x14, 0x14), QColor(0xF0, 0x68, 0x14), QColor(0xFF, 0x78, 0x1C), "SF", Emblem::Letters},
    {26, "Cardinals", Shape::Circle, QColor(0xFC, 0xF0, 0xB8), QColor(0xC0, 0x10, 0x28), QColor(0xD4, 0x14, 0x2C), "", Emblem::Bird},
    {27, "Rangers", Shape::Square, QColor(0x10, 0x34, 0x88), QColor(0xD0, 0x18, 0x30), Qt::white, "TX", Emblem::Letters},
    {28, "Blue Jays", Shape::Circle, Qt::white, QColor(0x14, 0x4C, 0xB0), QColor(0x20, 0x64, 0xD0), "", Emblem::Bird},
    {29, "AL badge", Shape::Shield, QColor(0x14, 0x38, 0x94), QColor(0xE8, 0xB4, 0x20), Qt::white, "AL", Emblem::Letters},
    {30, "NL badge", Shape::Shield, QColor(0xB8, 0x18, 0x24), QColor(0xE8, 0xB4, 0x20), Qt::white, "NL", Emblem::Letters},
}};

// Every outline stays between 0.5 and 17.5, so the one-pixel border stroke, centred on the path,
// lands entirely inside the 18 x 18 image.
QPainterPath iconOutline(Shape shape)
{
    QPainterPath path;
    switch (shape) {
    case Shape::Circle:
    // The split circle shares the round outline. Its two-colour fill is added afterwards in
    // drawIcon.
    case Shape::SplitCircle:
        path.addEllipse(QRectF(0.5, 0.5, 17, 17));
        break;
    case Shape::Square:
        path.addRoundedRect(QRectF(0.5, 0.5, 17, 17), 3, 3);
        break;
    case Shape::Shield:
        // The shield has a flat top and straight sides down to y = 9. Two curves then meet at a
        // point in the middle of the bottom edge, at (9, 17.5).
        path.moveTo(0.5, 0.5);
        path.lineTo(17.5, 0.5);
        path.lineTo(17.5, 9);
        path.cubicTo(17.5, 13.5, 13, 16, 9, 17.5);
        path.cubicTo(5, 16, 0.5, 13.5, 0.5, 9);
        path.closeSubpath();
        break;
    }
    return path;
}

// The same 5 x 9 sock sprite is drawn twice. The second copy is 7 pixels to the right and 1 pixel
// lower, so the pair look staggered. Its second row is the coloured band.
void drawSocks(QPainter& p, const QColor& sock, const QColor& band)
{
    const std::vector<const char*> shape = {
        "XXX..", "BBB..", "XXX..", "XXX..", "XXX..", "XXX..", "XXXX.", "XXXXX", ".XXXX",
    };
    const Palette palette = {{'X', sock}, {'B', band}};
    drawSprite(p, 3, 4, shape, palette);
    drawSprite(p, 10, 5, shape, palette);
}

// The caller has already clipped the painter to the icon outline and set antialiasing, so an
// emblem can overrun the shape without showing outside it.
void drawEmblem(QPainter& p, const IconLook& look)
{
    switch (look.emblem) {
    case Emblem::Letters:
    case Emblem::Pinstripes:
        break;
    case Emblem::Halo: {
        p.setPen(QPen(QColor(0xF8, 0xD8, 0x30), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 2.2, 8, 2.6));
        break;
    }
    case Emblem::Socks:
        // A white sock would disappear against a white band, so white ink takes a fixed grey band.
        // Any other ink uses the border colour instead. For example, red ink on a white fill gets
        // a navy band.
        drawSocks(p, look.ink, look.ink == Qt::white ? QColor(0x9C, 0xA4, 0xAC) : look.border);
        break;
    // The lighter back range peaks at (12, 5) and the darker front range at (6, 4). The two white
    // polygons are snowcaps placed on exactly those peaks.
    case Emblem::Mountains: {
        p.setPen(Qt::NoPen);
        p.setBrush(look.ink.lighter(130));
        p.drawPolygon(QPolygonF({{1, 15}, {12, 5}, {18, 12}, {18, 16}, {1, 16}}));
        p.setBrush(look.ink);
        p.drawPolygon(QPolygonF({{0, 14}, {6, 4}, {12, 15}, {17, 15}, {17, 18}, {0, 18}}));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{6, 4}, {3.6, 8}, {5, 7.3}, {6, 8.2}, {7.3, 7.2}, {8.4, 8}}));
        p.drawPolygon(QPolygonF({{12, 5}, {10.2, 6.7}, {11.4, 6.6}, {12.3, 7.4}, {13.8, 6.6}}));
        break;
    }
    case Emblem::Stripes: {
        // The flat cap keeps each stripe's ends square. The clip path then cuts them off at the
        // outline.
        p.setPen(QPen(look.ink, 1.6, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // There are four wavy strokes, each running from the top edge (y = 0) to the bottom (y =
        // 18). Each is bent by a cubic so that it wanders left and right by about two pixels.
        for (double x : {2.0, 6.5, 11.0, 15.5}) {
            QPainterPath stripe;
            stripe.moveTo(x, 0);
            stripe.cubicTo(x + 2.5, 5, x - 2, 10, x + 1.5, 18);
            p.drawPath(stripe);
        }
        // Two short strokes at about mid height, one near each side edge.
        p.setPen(QPen(look.ink, 1.2));
        p.drawLine(QPointF(0, 9), QPointF(3, 8));
        p.drawLine(QPointF(15, 9), QPointF(18, 10));
        break;
    }
    case Emblem::Fish:
        // drawIcon turns antialiasing off for this emblem only, so the fish's one-pixel sprite
        // fills are drawn without blending at their edges.
        drawSprite(p, 1, 5,
                   {
                       "..........K.....",
                       ".........KK.....",
                       "KKKK...KKKKK...K",
                       "....KKKKKKKKK.KK",
                       "....KKWKKKKKKKK.",
                       ".....KKKKKKKK.KK",
                       ".........KK....K",
                       "..........K.....",
                   },
                   {{'K', look.ink}, {'W', Qt::white}});
        break;
    case Emblem::Star: {
        QPolygonF star;
        // Ten points 36 degrees apart, starting straight up, alternate between radius 7.6 and
        // radius 3.1. The centre (9, 9.6) sits a little below the middle of the icon, so the top
        // point lands at (9, 2.0).
        for (int i = 0; i < 10; ++i) {
            const double radius = (i % 2 == 0) ? 7.6 : 3.1;
            const QPointF dir = unitFromAngle(i * 36.0);
            star << QPointF(9 + dir.x() * radius, 9.6 + dir.y() * radius);
        }
        p.setPen(QPen(look.ink.darker(140), 0.6));
        p.setBrush(look.ink);
        p.drawPolygon(star);
        break;
    }
    case Emblem::Crown:
        // A 13 x 8 sprite. R and W are jewels set into the second-to-last row.
        drawSprite(p, 2, 4,
                   {
                       "......X......",
                       "X.....X.....X",
                       "XX...XXX...XX",
                       "XXX.XXXXX.XXX",
                       "XXXXXXXXXXXXX",
                       "XXXXXXXXXXXXX",
                       "XRXXXWXXXRXXX",
                       "XXXXXXXXXXXXX",
                   },
                   {{'X', look.ink}, {'R', QColor(0xD0, 0x18, 0x30)}, {'W', Qt::white}});
        break;
    case Emblem::Anchor:
        drawSprite(p, 4, 2,
                   {
                       "....XXX....",
                       "....X.X....",
                       "....XXX....",
                       ".XXXXXXXXX.",
                       ".....X.....",
                       ".....X.....",
                       ".....X.....",
                       ".....X.....",
                       "X....X....X",
                       "XX...X...XX",
                       ".XX..X..XX.",
                       "..XXXXXXX..",
                       "....XXX....",
                   },
                   {{'X', look.ink}});
        break;
    case Emblem::Bird: {
        // Cardinal-like red with a black mask, or jay-like blue with a white breast.
        const bool jay = look.ink.blue() > look.ink.red();
        const QColor chest = jay ? QColor(0xF0, 0xF4, 0xFC) : look.ink;
        const QColor wing = jay ? look.ink.darker(150) : look.ink.darker(140);
        const QColor mask = jay ? QColor(0x10, 0x10, 0x30) : QColor(0x10, 0x10, 0x10);
        drawSprite(p, 2, 3,
                   {
                       "......C......",
                       ".....CC......",
                       "....BBBB.....",
                       "...MEBBB.....",
                       "..YYMBBBB....",
                       "...HHBBBBBB..",
                       "...HHHWWBBBB.",
                       "....HHWWWBBBB",
                       ".....HHHBB.BB",
                       "......L.L....",
                       "......L.L....",
                   },
                   {{'C', look.ink},
                    {'B', look.ink},
                    {'H', chest},
                    {'W', wing},
                    {'M', mask},
                    {'E', Qt::white},
                    {'Y', QColor(0xF8, 0xB8, 0x20)},
                    {'L', QColor(0x50, 0x40, 0x30)}});
        break;
    }
    }
}

// Drawing runs from back to front: fill, split half, then the clipped stripes and emblem, then the
// letters, and the outline last. That order keeps the border on top of everything drawn inside it.
QImage drawIcon(const IconLook& look)
{
    // The image starts fully transparent, so the pixels outside the circle, rounded square or
    // shield stay clear on the toolbar.
    QImage image(18, 18, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = iconOutline(look.shape);

    p.setPen(Qt::NoPen);
    p.setBrush(look.fill);
    p.drawPath(outline);
    // Only the right half, x from 9 to 18, is painted in the border colour. The clip keeps it
    // inside the circle, and clipping is switched off again before the emblem step sets its own
    // clip.
    if (look.shape == Shape::SplitCircle) {
        p.setClipPath(outline);
        p.fillRect(QRectF(9, 0, 9, 18), look.border);
        p.setClipping(false);
    }

    // The save and restore limit both the outline clip and the Fish antialiasing change to the
    // stripes and the emblem. The letters and the border are drawn afterwards without the clip.
    p.save();
    p.setClipPath(outline);
    if (look.emblem == Emblem::Pinstripes) {
        // Stripes are drawn at x = 2, 5, 8, 11, 14 and 17: six one-pixel lines, clipped to the
        // outline.
        for (int x = 2; x < 18; x += 3)
            p.fillRect(QRectF(x, 0, 1, 18), QColor(0xA8, 0xB4, 0xD0));
    }
    p.setRenderHint(QPainter::Antialiasing, look.emblem != Emblem::Fish);
    drawEmblem(p, look);
    p.restore();

    const std::string_view letters = look.letters;
    if (!letters.empty()) {
        const bool single = letters.size() == 1;
        // A single letter is drawn bold with a gap of 1. Two letters are drawn plain with a gap of
        // 2, so each pair still fits in 12 pixels.
        const PixelText style{1, single, single ? 1 : 2};
        const int w = pixelTextWidth(letters, style);
        // Centres the text and rounds up when the spare width is odd. For "CL", w = 12 gives x = 7
        // / 2 = 3. For a bold single letter, w = 6 gives x = 13 / 2 = 6.
        const int x = (18 - w + 1) / 2;
        // Letters are 7 rows tall, so y = 6 covers rows 6 to 12, around the middle of the 18-pixel
        // icon. The shield tapers to a point below, so its letters move up to y = 4. The halo ends
        // at y = 4.8, so halo letters move down to y = 7.
        int y = look.shape == Shape::Shield ? 4 : 6;
        if (look.emblem == Emblem::Halo)
            y = 7;
        if (look.emblem == Emblem::Pinstripes) {
            // Knock the stripes out behind the letters so they stay readable.
            p.fillRect(QRect(x - 1, y - 1, w + 2, 9), look.fill);
        }
        drawPixelText(p, x, y, letters, look.ink, style);
    }

    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.border, 1.0));
    // The split circle already uses its border colour to fill the right half, so a fixed dark
    // outline is drawn around it instead.
    if (look.shape == Shape::SplitCircle)
        p.setPen(QPen(QColor(0x20, 0x20, 0x40), 1.0));
    p.drawPath(outline);
    return image;
}

// ---------------------------------------------------------------------------------------------------------
// Stance pictures, 52 x 48. The face and body panels have 4 columns and 12 rows: picture index k stands in
// column k / 12 and row k % 12 and carries the code 16 * (row / 2) + 4 * (row % 2) + column. The high digit
// (the row pair) is the skin tone on the face panel and the hair on the body panel; the low digit 0..7 picks
// the features or the stance.

constexpr int kStanceW = 52;
constexpr int kStanceH = 48;

// The image is opaque RGB32 filled with the panel cyan. Unlike the icons, stance pictures have no
// transparent parts.
QImage blankStancePicture()
{
    QImage image(kStanceW, kStanceH, QImage::Format_RGB32);
    image.fill(kPanelBackground);
    return image;
}

// A bat from its knob end to its barrel end, thin at the handle and thick at the barrel.
void drawBat(QPainter& p, QPointF knob, QPointF tip, double barrelWidth = 5.5)
{
    // The outline runs along one side, from the knob to the tip, and back along the other, using
    // the normal n. The handle half-width is 1.1 up to 45% of the length. It swells between 62%
    // and 80% to half the barrel width, which it keeps to the rounded end 0.6 past the tip. For
    // example, a 50-long face bat with barrelWidth 6.5 is thin to 22.5 and full from 40 onwards.
    const QPointF along = tip - knob;
    const double len = std::hypot(along.x(), along.y());
    const QPointF dir = along / len;
    const QPointF n(-dir.y(), dir.x());
    const double handle = 1.1;
    const double barrel = barrelWidth / 2;

    QPainterPath path;
    path.moveTo(knob + n * handle);
    path.lineTo(knob + dir * (len * 0.45) + n * handle);
    path.cubicTo(knob + dir * (len * 0.62) + n * handle, knob + dir * (len * 0.7) + n * barrel,
                 knob + dir * (len * 0.8) + n * barrel);
    path.lineTo(tip - dir * barrel + n * barrel);
    path.cubicTo(tip + n * barrel, tip + dir * 0.6 + n * barrel * 0.4, tip + dir * 0.6);
    path.cubicTo(tip + dir * 0.6 - n * barrel * 0.4, tip - n * barrel, tip - dir * barrel - n * barrel);
    path.lineTo(knob + dir * (len * 0.8) - n * barrel);
    path.cubicTo(knob + dir * (len * 0.7) - n * barrel, knob + dir * (len * 0.62) - n * handle,
                 knob + dir * (len * 0.45) - n * handle);
    path.lineTo(knob - n * handle);
    path.closeSubpath();

    p.setPen(QPen(kWoodLine, 0.9));
    p.setBrush(kWood);
    p.drawPath(path);
    // grain highlight along the barrel
    p.setPen(QPen(kWood.lighter(125), 0.8));
    // A lighter line runs along the barrel, offset 0.35 of the barrel half-width to one side, as a
    // highlight.
    p.drawLine(knob + dir * (len * 0.78) + n * (barrel * 0.35), tip - dir * (barrel + 0.8) + n * (barrel * 0.35));
    // knob
    p.setPen(QPen(kWoodLine, 0.8));
    p.setBrush(kWood.darker(115));
    // The knob is drawn last, with radius 1.9. That is wider than the 1.1 handle, so it bulges
    // past the handle's end.
    p.drawEllipse(knob, 1.9, 1.9);
}

// ---- Faces ----

enum class Jaw { Round, Square, Long, Wide };
enum class Eyes { Dots, Whites, Squint };
enum class Brows { Thin, Thick, Angled };
enum class Nose { Small, Broad, Long };
enum class Mouth { Smile, Straight, Smirk, Open, Grin };
enum class Beard { None, Moustache, Stubble, Goatee, Full, Chinstrap };

// One set of facial features, chosen by the low digit of a face code. Skin tone is chosen
// separately by the row pair.
struct FaceLook {
    Jaw jaw;
    Eyes eyes;
    Brows brows;
    Nose nose;
    Mouth mouth;
    Beard beard;
    bool eyeBlack;
    // The sign is also applied to batLean, which tilts the bat away from the head on either side.
    int batSide;     // -1 bat over the left shoulder (as we look at him), +1 over the right
    // The lean is used in unitFromAngle(batSide * batLean). With side -1, the bat leans
    // anticlockwise, towards the left edge.
    double batLean;  // degrees from upright, away from the head
};

// By the low digit of the code.
constexpr std::array<FaceLook, 8> kFaceLooks = {{
    {Jaw::Round, Eyes::Dots, Brows::Thin, Nose::Small, Mouth::Smile, Beard::None, false, +1, 7},
    {Jaw::Square, Eyes::Whites, Brows::Thick, Nose::Broad, Mouth::Straight, Beard::Moustache, false, -1, 10},
    {Jaw::Long, Eyes::Squint, Brows::Angled, Nose::Long, Mouth::Smirk, Beard::None, false, +1, 1},
    {Jaw::Wide, Eyes::Dots, Brows::Thick, Nose::Broad, Mouth::Open, Beard::Stubble, false, -1, 4},
    {Jaw::Square, Eyes::Whites, Brows::Thin, Nose::Small, Mouth::Straight, Beard::Goatee, true, +1, 10},
    {Jaw::Round, Eyes::Squint, Brows::Thick, Nose::Long, Mouth::Smile, Beard::Full, false, -1, 1},
    {Jaw::Long, Eyes::Dots, Brows::Angled, Nose::Small, Mouth::Open, Beard::Moustache, true, +1, 4},
    {Jaw::Wide, Eyes::Whites, Brows::Thin, Nose::Broad, Mouth::Grin, Beard::Chinstrap, false, -1, 7},
}};

// By the row pair, light to dark.
const std::array<QColor, 6> kSkinTones = {
    QColor(0xFF, 0xE4, 0xCC), QColor(0xF0, 0xC4, 0x98), QColor(0xD8, 0xA0, 0x6C),
    QColor(0xB4, 0x78, 0x48), QColor(0x86, 0x54, 0x30), QColor(0x58, 0x36, 0x20),
};

// One dark brown is used for every moustache, goatee, full beard and chinstrap, whatever the skin
// tone.
const QColor kFacialHair(0x3C, 0x2A, 0x1C);

// pair must be 0 to 5 and low 0 to 7, because both index arrays without a check. drawAll derives
// them from the picture number, which keeps them in range. Drawing runs from back to front: bat,
// neck, jersey, ears, head, the clipped shading and beards, then eyes, nose, moustache and mouth.
// The cap comes last, so its brim overlaps the top of the face.
QImage drawFace(int pair, int low)
{
    const FaceLook& f = kFaceLooks[static_cast<size_t>(low)];
    const QColor skin = kSkinTones[static_cast<size_t>(pair)];
    const QColor shade = skin.darker(118);
    // The two darkest tones, pairs 4 and 5, use a milder darkening factor for the head outline
    // than the lighter four.
    const QColor outline = skin.darker(pair >= 4 ? 160 : 175);
    const QColor dark = pair >= 4 ? QColor(0x14, 0x0C, 0x08) : QColor(0x2A, 0x1C, 0x14);
    // The lip colour moves 35% of the way from darkened skin towards a red on the lighter tones,
    // and only 15% on the two darkest.
    const QColor lip = mix(skin.darker(135), QColor(0xB0, 0x40, 0x40), pair >= 4 ? 0.15 : 0.35);

    QImage image = blankStancePicture();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // cx is the middle of the 52-pixel-wide picture. The pixel-drawn features below are mirrored
    // about this line, which lies between columns 25 and 26.
    const double cx = 26;
    double hw = 9.5;  // half the head's width
    double chinY = 34;
    double jawRound = 4;
    // Each jaw sets the head's half-width, the chin height and the roundness of the jaw curve. For
    // example, Long is the narrowest (hw = 8.5) but reaches lowest (chin at 35.5). Wide is 11
    // across each side with a fairly square jaw.
    switch (f.jaw) {
    case Jaw::Round: hw = 9.5; chinY = 33.5; jawRound = 6; break;
    case Jaw::Square: hw = 10; chinY = 34; jawRound = 2.5; break;
    case Jaw::Long: hw = 8.5; chinY = 35.5; jawRound = 5; break;
    case Jaw::Wide: hw = 11; chinY = 34; jawRound = 3.5; break;
    }

    // The bat stands behind the head, its barrel above the shoulder.
    {
        // The knob sits 15 to one side of the centre and below the bottom edge (y = 50), so only
        // the upper bat shows. Face look 0 (side +1, lean 7) gives knob (41, 50) and direction
        // about (0.122, -0.993), so the tip is near (47.1, 0.4): a nearly upright bat at the
        // right.
        const QPointF knob(cx + f.batSide * 15, 50);
        const QPointF dir = unitFromAngle(f.batSide * f.batLean);
        drawBat(p, knob, knob + dir * 50, 6.5);
    }

    // neck
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // The neck runs from 6 above the chin downwards. The jersey drawn next covers its lower end.
    p.drawRect(QRectF(cx - 5, chinY - 6, 10, 12));

    // shoulders in the jersey, with a navy collar
    {
        QPainterPath jersey;
        jersey.moveTo(0, 48);
        jersey.lineTo(1, 42.5);
        jersey.cubicTo(3, 38.5, 10, 37.5, cx - 8, 37);
        // The neckline dips to the control point (cx, 44) between the shoulder points at cx plus
        // or minus 8. The navy collar stroke follows it 0.3 lower.
        jersey.quadTo(cx, 44, cx + 8, 37);
        jersey.cubicTo(42, 37.5, 49, 38.5, 51, 42.5);
        jersey.lineTo(52, 48);
        jersey.closeSubpath();
        p.setPen(QPen(kJerseyLine, 1));
        p.setBrush(kJersey);
        p.drawPath(jersey);
        p.setPen(QPen(kNavy, 1.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath collar;
        collar.moveTo(cx - 8, 37.3);
        collar.quadTo(cx, 44.3, cx + 8, 37.3);
        p.drawPath(collar);
        // sleeve seams
        p.setPen(QPen(kJerseyLine, 0.8));
        p.drawLine(QPointF(8, 40), QPointF(10, 48));
        p.drawLine(QPointF(44, 40), QPointF(42, 48));
    }

    // ears
    p.setPen(QPen(outline, 0.8));
    p.setBrush(skin);
    // Each ear straddles the head's edge. The head is drawn next and covers the ear's inner half.
    p.drawEllipse(QRectF(cx - hw - 2.2, 18.5, 4.2, 6.5));
    p.drawEllipse(QRectF(cx + hw - 2.0, 18.5, 4.2, 6.5));

    // head
    QPainterPath head;
    // The sides are straight from y = 12 to y = 24. Two cubics then meet at the chin, and jawRound
    // moves their control points, giving a larger value a softer corner. The top closes with a
    // dome whose controls sit at y = 3.
    head.moveTo(cx - hw, 12);
    head.lineTo(cx - hw, 24);
    head.cubicTo(cx - hw, 24 + jawRound, cx - jawRound, chinY, cx, chinY);
    head.cubicTo(cx + jawRound, chinY, cx + hw, 24 + jawRound, cx + hw, 24);
    head.lineTo(cx + hw, 12);
    head.cubicTo(cx + hw, 3, cx - hw, 3, cx - hw, 12);
    head.closeSubpath();
    p.setPen(QPen(outline, 0.9));
    p.setBrush(skin);
    p.drawPath(head);

    // shading: the shadow of the brim and the cheek away from the light
    p.save();
    // Everything until the restore is clipped to the head, so the shadows and beards follow the
    // jaw whatever its shape.
    p.setClipPath(head);
    p.setPen(Qt::NoPen);
    // A band 2.6 tall at y = 16, just under the brim, and a half-transparent strip (alpha 150)
    // down the right cheek.
    p.fillRect(QRectF(cx - hw, 16, 2 * hw, 2.6), shade);
    p.fillRect(QRectF(cx + hw - 2.5, 16, 3, 20), QColor(shade.red(), shade.green(), shade.blue(), 150));
    if (f.beard == Beard::Stubble) {
        QPainterPath stubble;
        stubble.addRect(QRectF(cx - hw, 26, 2 * hw, 12));
        // Stubble is a translucent darkening over the lower face. It is slightly stronger (alpha
        // 90 against 70) on the two darkest tones so that it still shows.
        p.fillPath(stubble, QColor(0x30, 0x20, 0x18, pair >= 4 ? 90 : 70));
    }
    if (f.beard == Beard::Full) {
        // The full beard's upper edge starts at y = 22 at the sides and arches down to 26.5 under
        // the nose. The shape is extended to y = 40, and the head clip trims it to the jaw.
        QPainterPath beard;
        beard.moveTo(cx - hw, 22);
        beard.lineTo(cx - hw + 2.5, 22);
        beard.cubicTo(cx - hw + 3, 27, cx - 4, 26.5, cx, 26.5);
        beard.cubicTo(cx + 4, 26.5, cx + hw - 3, 27, cx + hw - 2.5, 22);
        beard.lineTo(cx + hw, 22);
        beard.lineTo(cx + hw, 40);
        beard.lineTo(cx - hw, 40);
        beard.closeSubpath();
        p.fillPath(beard, kFacialHair);
    }
    if (f.beard == Beard::Chinstrap) {
        // The strap is a 2-wide stroke that follows the jaw curve 0.6 inside each side and one
        // unit above the chin.
        p.setPen(QPen(kFacialHair, 2.0));
        p.setBrush(Qt::NoBrush);
        QPainterPath strap;
        strap.moveTo(cx - hw + 0.6, 19);
        strap.lineTo(cx - hw + 0.6, 24);
        strap.cubicTo(cx - hw + 0.6, 24 + jawRound, cx - jawRound, chinY - 1, cx, chinY - 1);
        strap.cubicTo(cx + jawRound, chinY - 1, cx + hw - 0.6, 24 + jawRound, cx + hw - 0.6, 24);
        strap.lineTo(cx + hw - 0.6, 19);
        p.drawPath(strap);
    }
    p.restore();

    // Eyes, brows, nose and mouth sit on whole pixels, mirrored about the middle line between columns 25
    // and 26, so they stay sharp.
    const int ey = 20;
    p.setPen(Qt::NoPen);
    for (int side : {-1, +1}) {
        // Left x 21 and right x 31, with the offsets below, give mirrored columns. Dots fill 20-21
        // and 30-31. Whites fill 19-21 and 30-32, with pupils at 21 and 30. Thin brows fill 19-21
        // and 30-32.
        const int x = side < 0 ? 21 : 31;      // the eye's middle pixel towards the nose
        const int wide = side < 0 ? x - 2 : x - 1;  // left edge of a three-pixel eye
        const int inner = side < 0 ? x : x - 1;     // pupil, looking towards the nose
        switch (f.eyes) {
        case Eyes::Dots:
            p.fillRect(QRect(x - 1, ey, 2, 2), dark);
            break;
        case Eyes::Whites:
            p.fillRect(QRect(wide, ey, 3, 2), QColor(0xFA, 0xFA, 0xF4));
            p.fillRect(QRect(inner, ey, 1, 2), dark);
            break;
        case Eyes::Squint:
            p.fillRect(QRect(wide, ey + 1, 3, 1), dark);
            break;
        }
        const int four = side < 0 ? x - 2 : x - 1;  // left edge of a four-pixel mark
        if (f.eyeBlack)
            p.fillRect(QRect(four, ey + 3, 4, 1), QColor(0x10, 0x10, 0x10));
        switch (f.brows) {
        case Brows::Thin:
            p.fillRect(QRect(wide, ey - 2, 3, 1), dark);
            break;
        case Brows::Thick:
            p.fillRect(QRect(four, ey - 3, 4, 2), dark);
            break;
        case Brows::Angled:
            // high at the outside, low towards the nose
            p.fillRect(QRect(side < 0 ? wide : wide + 2, ey - 3, 1, 1), dark);
            p.fillRect(QRect(side < 0 ? wide + 1 : wide, ey - 2, 2, 1), dark);
            break;
        }
    }

    // nose
    const QColor noseShade = skin.darker(pair >= 4 ? 135 : 128);
    switch (f.nose) {
    case Nose::Small:
        // The base of each nose shape is symmetric about the middle line. Small spans columns
        // 24-27, and Broad spans 23-28 with end pixels one row up.
        p.fillRect(QRect(26, 23, 1, 2), noseShade);
        p.fillRect(QRect(24, 25, 4, 1), noseShade);
        break;
    case Nose::Broad:
        p.fillRect(QRect(26, 22, 1, 3), noseShade);
        p.fillRect(QRect(23, 25, 6, 1), noseShade);
        p.fillRect(QRect(23, 24, 1, 1), noseShade);
        p.fillRect(QRect(28, 24, 1, 1), noseShade);
        break;
    case Nose::Long:
        p.fillRect(QRect(26, 21, 1, 5), noseShade);
        p.fillRect(QRect(24, 26, 4, 1), noseShade);
        break;
    }

    // moustache above the mouth
    const int my = static_cast<int>(std::lround(chinY - 5.2));  // the mouth line
    if (f.beard == Beard::Moustache || f.beard == Beard::Goatee || f.beard == Beard::Full) {
        QPainterPath stache;
        // Two quadratic curves with the same ends, at cx plus or minus 3.8, but different control
        // heights make a filled crescent that curves upward.
        stache.moveTo(cx - 3.8, my + 0.3);
        stache.quadTo(cx, my - 3.6, cx + 3.8, my + 0.3);
        stache.quadTo(cx, my - 1.6, cx - 3.8, my + 0.3);
        p.setPen(QPen(kFacialHair, 0.6));
        p.setBrush(kFacialHair);
        p.drawPath(stache);
    }
    if (f.beard == Beard::Goatee) {
        p.setPen(Qt::NoPen);
        p.setBrush(kFacialHair);
        // The goatee runs from 1.6 under the mouth line to 0.4 past the chin. For Square (my = 29,
        // chin 34), it spans 30.6 to 34.4.
        p.drawRoundedRect(QRectF(cx - 2.2, my + 1.6, 4.4, chinY - my - 1.2), 1.5, 1.5);
    }

    // mouth
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::NoPen);
    // Over a full beard the lips take a fixed lighter red, so the mouth still shows against the
    // dark hair.
    const QColor mouthColor = f.beard == Beard::Full ? QColor(0xB0, 0x60, 0x50) : lip;
    switch (f.mouth) {
    case Mouth::Smile: {
        QPainterPath smile;
        smile.moveTo(cx - 3, my - 0.3);
        smile.quadTo(cx, my + 2.3, cx + 3, my - 0.3);
        p.setPen(QPen(mouthColor, 1.0));
        p.drawPath(smile);
        break;
    }
    case Mouth::Straight:
        p.fillRect(QRect(23, my, 6, 1), mouthColor);
        break;
    case Mouth::Smirk:
        // A five-pixel line with one pixel raised at its right end, at column 28, gives a
        // one-sided smile.
        p.fillRect(QRect(23, my, 5, 1), mouthColor);
        p.fillRect(QRect(28, my - 1, 1, 1), mouthColor);
        break;
    case Mouth::Open:
        p.fillRect(QRect(24, my - 1, 4, 3), QColor(0x50, 0x18, 0x18));
        p.fillRect(QRect(24, my - 1, 4, 1), mouthColor);
        break;
    case Mouth::Grin:
        p.fillRect(QRect(23, my - 1, 6, 2), QColor(0xFA, 0xFA, 0xF0));
        p.setPen(QPen(mouthColor, 1.0));
        // The outline rectangle lies on half-pixel coordinates. The one-pixel pen therefore fills
        // whole pixels: columns 22 and 29, and rows my - 2 and my + 1, just around the teeth.
        p.drawRect(QRectF(22.5, my - 1.5, 7, 3));
        break;
    }

    // the cap: crown, button, a little badge, and the brim over the eyes
    QPainterPath crown;
    crown.moveTo(cx - hw - 1.2, 16.5);
    // The crown is one cubic from ear height to ear height, closed by a straight line at y = 16.5,
    // and 1.2 wider than the head on each side.
    crown.cubicTo(cx - hw - 1.5, 1.5, cx + hw + 1.5, 1.5, cx + hw + 1.2, 16.5);
    crown.closeSubpath();
    p.setPen(QPen(kNavy.darker(150), 0.9));
    p.setBrush(kNavy);
    p.drawPath(crown);
    p.setPen(QPen(kNavy.lighter(150), 0.7));
    p.drawLine(QPointF(cx, 5), QPointF(cx, 10.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy.lighter(170));
    p.drawEllipse(QPointF(cx, 5), 1.4, 1.1);
    p.setBrush(Qt::white);
    // A white disc with a red centre at y = 12.5 forms the badge on the front of the cap.
    p.drawEllipse(QPointF(cx, 12.5), 2.2, 2.2);
    p.setBrush(QColor(0xD0, 0x20, 0x30));
    p.drawEllipse(QPointF(cx, 12.5), 1.1, 1.1);
    QPainterPath brim;
    // The brim is a crescent 4 wider than the head on each side. Its lower edge bows down towards
    // y = 22.5, so it hangs over the brow line.
    brim.moveTo(cx - hw - 4, 16);
    brim.quadTo(cx, 22.5, cx + hw + 4, 16);
    brim.quadTo(cx, 14.3, cx - hw - 4, 16);
    brim.closeSubpath();
    p.setPen(QPen(kNavy.darker(170), 0.8));
    p.setBrush(kNavy.darker(125));
    p.drawPath(brim);
    return image;
}

// ---- Bodies ----

enum class Hair { Short, Mullet, Curly, Shaggy };

// Drawn for a batter whose hands are on the right of the picture; side -1 mirrors the whole stance.
struct BodyStance {
    // With side -1, drawBody draws the mirrored copy of this stance, so the table lists every
    // stance with the hands on the right.
    int side;
    double shoulderW;  // full width across the shoulders
    double waistW;
    // The drop is added to the shoulder line and the head top, so a larger value lowers the upper
    // body in the picture.
    double drop;       // crouch: the whole figure sits this much lower
    // drawBody rotates about (26, 60), 12 below the bottom edge. A positive tilt turns the figure
    // clockwise, which moves the top to the right.
    double tilt;       // degrees the figure leans, turning about a point below the picture
    QPointF hands;     // where the two gloves meet
    QPointF elbow;     // elbow of the near arm, on the hands' side
    // This angle becomes the bat's direction through unitFromAngle. The knob lies 4.5 behind the
    // hands and the tip 30 in front.
    double batAngle;   // degrees from upright, positive towards the hands' side
    // This decides the order of drawing: the bat goes in before the torso and head, or after the
    // collar.
    bool batBehind;    // the bat passes behind the head and shoulders
    Hair hair;
};

// By the low digit of the code. The batter is seen from behind, so the hair shows under the cap and the
// arm nearer the pitcher is hidden by the back except where it reaches the bat.
constexpr std::array<BodyStance, 8> kBodyStances = {{
    {+1, 27, 22, 0, 0, {39, 17}, {46.5, 27}, 8, false, Hair::Short},
    {+1, 27, 23, 0, -3, {39, 13}, {47, 21}, -52, true, Hair::Mullet},
    {+1, 26, 21, 1, 2, {38, 27}, {46, 35}, 20, false, Hair::Curly},
    {+1, 27, 22, 0, -2, {40, 7}, {47.5, 17}, -78, true, Hair::Shaggy},
    {+1, 28, 24, 0, 0, {36, 34}, {45, 39}, 40, false, Hair::Short},
    {-1, 26, 22, 0, 1, {39, 16}, {46.5, 26}, 14, false, Hair::Curly},
    {+1, 31, 27, 4, 4, {40, 21}, {48, 30}, 34, false, Hair::Mullet},
    {+1, 34, 31, 1, -4, {41, 15}, {48.5, 24}, -26, true, Hair::Shaggy},
}};

// By the row pair, as named by the tooltips: blonde/brown, red, brown, bald, black, blonde.
struct HairColour {
    // The main hair colour is also the source of the darker outline and the lighter highlight in
    // drawBackOfHead.
    QColor main;
    // When set, the scalp is drawn in kNeutralSkin with shading and a shine, and no hair shape is
    // drawn.
    bool bald;
};
// The bald row's colour equals kNeutralSkin, so the table stays consistent with the scalp that is
// actually drawn.
const std::array<HairColour, 6> kHairColours = {{
    {QColor(0xB4, 0x88, 0x44), false},
    {QColor(0xD8, 0x4C, 0x14), false},
    {QColor(0x6A, 0x40, 0x22), false},
    {QColor(0xD6, 0xA2, 0x72), true},
    {QColor(0x1A, 0x16, 0x14), false},
    {QColor(0xF8, 0xDC, 0x5C), false},
}};

// Body pictures use this one skin tone for the neck, ears and bald scalp, whatever tone the face
// picture uses.
const QColor kNeutralSkin(0xD6, 0xA2, 0x72);
const QColor kGlove(0xC8, 0x1C, 0x2C);

void drawArm(QPainter& p, QPointF shoulder, QPointF elbow, QPointF hand)
{
    // long navy undershirt sleeve, then the short jersey sleeve over the upper arm
    QPainterPath arm;
    arm.moveTo(shoulder);
    arm.lineTo(elbow);
    arm.lineTo(hand);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kNavy.darker(170), 5.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    p.setPen(QPen(kNavy, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    const QPointF sleeveEnd = shoulder + (elbow - shoulder) * 0.5;
    p.setPen(QPen(kJerseyLine, 7.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(shoulder, sleeveEnd);
    p.setPen(QPen(kJersey, 5.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(shoulder, sleeveEnd);
}

// hx is the head's centre and top its upper edge. Drawing runs from the neck and ears, to the hair
// or scalp, to the cap. The cap covers the upper part and leaves the strap opening, where hair
// shows through.
void drawBackOfHead(QPainter& p, double hx, double top, const HairColour& hair, Hair style)
{
    // Darkening near-black hair would make the outline vanish, so dark hair gets a fixed black
    // outline and grey highlight. For example, the black entry (0x1A, 0x16, 0x14) has lightness
    // 23, which is below 60. The brown entry (0x6A, 0x40, 0x22) has 70, which is above 60, so it
    // uses darker() and lighter().
    const bool darkHair = hair.main.lightness() < 60;
    const QColor hairDark = darkHair ? QColor(0x00, 0x00, 0x00) : hair.main.darker(145);
    const QColor hairLight = darkHair ? QColor(0x58, 0x50, 0x4C) : hair.main.lighter(128);
    const double hw = 8;  // half the head's width

    // neck and ears
    p.setPen(QPen(kNeutralSkin.darker(150), 0.8));
    p.setBrush(kNeutralSkin.darker(110));
    p.drawRect(QRectF(hx - 4.5, top + 13, 9, 8));
    p.setBrush(kNeutralSkin);
    p.drawEllipse(QRectF(hx - hw - 1.8, top + 7.5, 4, 6));
    p.drawEllipse(QRectF(hx + hw - 2.2, top + 7.5, 4, 6));

    if (hair.bald) {
        p.setPen(QPen(kNeutralSkin.darker(160), 0.9));
        p.setBrush(kNeutralSkin);
        p.drawEllipse(QRectF(hx - hw + 0.5, top + 0.5, 2 * hw - 1, 17));
        // shading on the far side, one streak of shine on the near side, the crease of the neck
        p.save();
        QPainterPath scalp;
        scalp.addEllipse(QRectF(hx - hw + 0.5, top + 0.5, 2 * hw - 1, 17));
        // A second ellipse is drawn shifted right and clipped to the scalp, so only a crescent of
        // shade shows on the right side.
        p.setClipPath(scalp);
        p.setPen(Qt::NoPen);
        p.setBrush(kNeutralSkin.darker(118));
        p.drawEllipse(QRectF(hx + 1.5, top + 2, 2 * hw, 18));
        p.restore();
        p.setPen(QPen(QColor(0xFF, 0xF4, 0xE4), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(hx - 5.6, top + 9.5), QPointF(hx - 5.2, top + 12.5));
        p.setPen(QPen(kNeutralSkin.darker(135), 0.9));
        // A short horizontal line at top + 16 marks the crease where the scalp meets the neck.
        p.drawLine(QPointF(hx - 3.5, top + 16), QPointF(hx + 3.5, top + 16));
    } else {
        QPainterPath shape;
        switch (style) {
        case Hair::Short:
            shape.addEllipse(QRectF(hx - hw, top + 0.5, 2 * hw, 17.5));
            break;
        case Hair::Mullet:
            shape.moveTo(hx - hw, top + 6);
            shape.cubicTo(hx - hw - 0.5, top - 1, hx + hw + 0.5, top - 1, hx + hw, top + 6);
            shape.lineTo(hx + hw + 0.5, top + 21.5);
            shape.lineTo(hx + 4.5, top + 20.5);
            shape.lineTo(hx + 1.5, top + 22.5);
            shape.lineTo(hx - 1.5, top + 20.7);
            shape.lineTo(hx - 4.5, top + 22.3);
            shape.lineTo(hx - hw - 0.5, top + 21);
            shape.closeSubpath();
            break;
        case Hair::Curly:
            shape.addEllipse(QRectF(hx - hw - 0.5, top + 0.5, 2 * hw + 1, 17));
            for (int i = 0; i < 6; ++i)
                shape.addEllipse(QPointF(hx - 6.5 + i * 2.6, top + 17 - (i == 0 || i == 5 ? 2.5 : 0)), 2.0, 2.0);
            break;
        case Hair::Shaggy:
            shape.moveTo(hx - hw, top + 6);
            shape.cubicTo(hx - hw - 0.5, top - 1, hx + hw + 0.5, top - 1, hx + hw, top + 6);
            shape.lineTo(hx + hw + 0.5, top + 17);
            shape.lineTo(hx + 5.5, top + 15.5);
            shape.lineTo(hx + 3.6, top + 19.2);
            shape.lineTo(hx + 1.1, top + 16.4);
            shape.lineTo(hx - 1.2, top + 19.6);
            shape.lineTo(hx - 3.6, top + 16.4);
            shape.lineTo(hx - 5.6, top + 19);
            shape.lineTo(hx - hw - 0.5, top + 16.8);
            shape.closeSubpath();
            break;
        }
        // The curly shape overlaps several ellipses. Winding fill keeps the overlaps filled, and
        // simplified() merges them into one outline, so the pen strokes only the outer edge, not
        // the arcs inside.
        shape.setFillRule(Qt::WindingFill);
        p.setPen(QPen(hairDark, 0.9));
        p.setBrush(hair.main);
        p.drawPath(shape.simplified());
        // strands and highlights
        p.setPen(QPen(hairDark, 0.8));
        // Three strands at -4, 0 and +4 spread slightly outwards as they go down, by a factor of
        // 1.15.
        for (double dx : {-4.0, 0.0, 4.0})
            p.drawLine(QPointF(hx + dx, top + 10), QPointF(hx + dx * 1.15, top + 15));
        p.setPen(QPen(hairLight, 0.9));
        p.drawLine(QPointF(hx - 6, top + 9.5), QPointF(hx - 5.7, top + 13));
        p.drawLine(QPointF(hx + 2, top + 9.8), QPointF(hx + 2.2, top + 13.5));
    }

    // the cap from behind: crown down to above the ears, with the strap opening in the middle
    QPainterPath crown;
    // The crown is a dome down to top + 8. Its bottom edge turns back up in an arch between hx
    // plus or minus 2.6, which leaves the strap opening. The lighter line across the opening at
    // top + 7.4 is the strap.
    crown.moveTo(hx - hw - 0.6, top + 8);
    crown.cubicTo(hx - hw - 1, top - 2.4, hx + hw + 1, top - 2.4, hx + hw + 0.6, top + 8);
    crown.lineTo(hx + 2.6, top + 8);
    crown.cubicTo(hx + 2.6, top + 4.8, hx - 2.6, top + 4.8, hx - 2.6, top + 8);
    crown.closeSubpath();
    p.setPen(QPen(kNavy.darker(160), 0.9));
    p.setBrush(kNavy);
    p.drawPath(crown);
    p.setPen(QPen(kNavy.lighter(170), 1.0));
    p.drawLine(QPointF(hx - 2.6, top + 7.4), QPointF(hx + 2.6, top + 7.4));
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy.lighter(170));
    p.drawEllipse(QPointF(hx, top + 0.4), 1.4, 1.0);
}

// Reflects the stance across the 52-wide picture and negates the tilt and the bat angle. For
// example, stance 5's hands (39, 16) become (13, 16), its elbow x 46.5 becomes 5.5, bat angle 14
// becomes -14, and tilt 1 becomes -1. The side field is copied unchanged.
BodyStance mirrored(const BodyStance& s)
{
    BodyStance m = s;
    m.tilt = -s.tilt;
    m.hands.setX(kStanceW - s.hands.x());
    m.elbow.setX(kStanceW - s.elbow.x());
    m.batAngle = -s.batAngle;
    return m;
}

// Requires pair 0 to 5 and low 0 to 7, like drawFace. Drawing runs from back to front: bat if
// behind, far arm, torso, head, collar, bat if in front, near arm, gloves. Every step is drawn
// inside the tilt rotation.
QImage drawBody(int pair, int low)
{
    const BodyStance& stance = kBodyStances[static_cast<size_t>(low)];
    const BodyStance s = stance.side < 0 ? mirrored(stance) : stance;
    const HairColour& hair = kHairColours[static_cast<size_t>(pair)];

    QImage image = blankStancePicture();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Translating, rotating and translating back turns everything drawn afterwards about (26, 60),
    // below the picture. The tilt therefore swings the head further than the waist.
    p.translate(26, 60);
    p.rotate(s.tilt);
    p.translate(-26, -60);

    const double cx = 26;
    const double shoulderY = 21 + s.drop;
    const double near = stance.side;  // +1 when the hands are on the right
    // The shoulder joints sit 2.5 inside each end of the shoulder width and 2.5 below the shoulder
    // line, so the arms start within the torso outline.
    const QPointF nearShoulder(cx + near * (s.shoulderW / 2 - 2.5), shoulderY + 2.5);
    const QPointF farShoulder(cx - near * (s.shoulderW / 2 - 2.5), shoulderY + 2.5);
    const QPointF dir = unitFromAngle(s.batAngle);
    // The bat is 34.5 long and passes through the hands. For stance 0 (hands (39, 17), angle 8),
    // the knob is near (38.4, 21.5) and the tip near (43.2, -12.7), past the top edge, where the
    // image cuts it off.
    const QPointF knob = s.hands - dir * 4.5;
    const QPointF tip = s.hands + dir * 30;

    if (s.batBehind)
        drawBat(p, knob, tip);
    // the far arm reaches across the chest, hidden by the back
    drawArm(p, farShoulder, QPointF(cx + near * 4, shoulderY + 12), s.hands);

    // torso: the back of the jersey
    const double sw = s.shoulderW / 2;
    const double ww = s.waistW / 2;
    // The waist ends at y = 49, one past the bottom edge, so no gap shows under the jersey. The
    // shoulders round off within 5 of the shoulder line.
    QPainterPath torso;
    torso.moveTo(cx - ww, 49);
    torso.cubicTo(cx - ww, 40, cx - sw + 0.5, shoulderY + 12, cx - sw + 0.5, shoulderY + 5);
    torso.cubicTo(cx - sw, shoulderY + 1, cx - sw + 3, shoulderY - 1, cx - 5, shoulderY - 1);
    torso.lineTo(cx + 5, shoulderY - 1);
    torso.cubicTo(cx + sw - 3, shoulderY - 1, cx + sw, shoulderY + 1, cx + sw - 0.5, shoulderY + 5);
    torso.cubicTo(cx + sw - 0.5, shoulderY + 12, cx + ww, 40, cx + ww, 49);
    torso.closeSubpath();
    p.setPen(QPen(kJerseyLine, 1));
    p.setBrush(kJersey);
    p.drawPath(torso);
    p.save();
    p.setClipPath(torso);
    // shade the side away from the light, run the navy piping down the back, mark the spine
    p.fillRect(QRectF(cx + sw - 5, 0, 8, 60), QColor(0xC8, 0xD0, 0xD8, 160));
    p.setPen(QPen(kNavy, 1.3));
    p.drawLine(QPointF(cx - sw + 3.5, shoulderY + 3), QPointF(cx - ww + 2.5, 49));
    p.drawLine(QPointF(cx + sw - 3.5, shoulderY + 3), QPointF(cx + ww - 2.5, 49));
    p.setPen(QPen(QColor(0xD8, 0xDE, 0xE4), 1.0));
    p.drawLine(QPointF(cx + 0.5, shoulderY + 4), QPointF(cx + 0.5, 49));
    p.restore();

    // The head's top follows the crouch: 1 plus the drop.
    drawBackOfHead(p, cx, 1 + s.drop, hair, s.hair);

    // collar over the neck
    p.setPen(QPen(kNavy, 1.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath collar;
    collar.moveTo(cx - 5.5, shoulderY - 0.6);
    collar.quadTo(cx, shoulderY + 1.8, cx + 5.5, shoulderY - 0.6);
    p.drawPath(collar);

    if (!s.batBehind)
        drawBat(p, knob, tip);
    // The near arm ends 1.5 back along the bat from the hands, under the gloves, so they cover its
    // end.
    drawArm(p, nearShoulder, s.elbow, s.hands - dir * 1.5);

    // batting gloves, one above the other on the handle
    for (double offset : {-2.2, 1.8}) {
        const QPointF g = s.hands + dir * offset;
        p.setPen(QPen(kGlove.darker(170), 0.8));
        p.setBrush(kGlove);
        p.drawEllipse(g, 2.5, 2.5);
    }
    p.setPen(QPen(kGlove.lighter(150), 0.8));
    p.drawLine(s.hands - dir * 2.2 + QPointF(-1, -0.8), s.hands - dir * 2.2 + QPointF(0.8, -1.2));
    return image;
}

// ---- Legs ----

struct LegPose {
    QPointF hip;
    QPointF knee;
    QPointF ankle;
    // drawShoe uses the sign for direction and the size for length: 9.5 + 1.5 * |toe|, which gives
    // 11 for plus or minus 1 and 10.4 for the -0.6 of the leg kick. Exactly 0 draws a shoe seen
    // from the front.
    double toe;    // the shoe's pointing: -1 left, +1 right, 0 towards us
    // Any value above 0 tilts the shoe 28 degrees about its sole point. The size of the value is
    // not used.
    double heel;   // how far the heel is lifted, 0 flat on the ground
};

struct LegsStance {
    // The height of the belt's lower edge. The seat of the pants is filled from here down.
    double beltY;
    LegPose left;
    LegPose right;
};

// Soles land at the lower of the ground and ankle + 6. An ankle at 39 gives 45, on the ground. The
// leg kick's ankle at 30 gives 36, off the ground, and the open stance's 36.5 gives 42.5.
constexpr double kGroundY = 45;

// By legs picture in reading order (codes 0, 1, 2, 3, 4, 10, 11, 12, 13, 14).
const std::array<LegsStance, 10> kLegsStances = {{
    // square and narrow, legs straight
    {2, {{20, 6}, {19, 24}, {18, 39}, -1, 0}, {{32, 6}, {33, 24}, {34, 39}, 1, 0}},
    // a little wider, knees softly bent
    {3, {{20, 7}, {15.5, 24}, {14, 39}, -1, 0}, {{32, 7}, {36.5, 24}, {38, 39}, 1, 0}},
    // wide and deep in the crouch, knees over the feet
    {6, {{19, 10}, {11, 25}, {9, 39}, -1, 0}, {{33, 10}, {41, 25}, {43, 39}, 1, 0}},
    // open: the front foot pulled back, turned towards us
    {3, {{20, 7}, {17, 23}, {15, 36.5}, 0, 0}, {{32, 7}, {35, 24}, {37, 39}, 1, 0}},
    // leg kick: the front knee lifted high
    {3, {{20, 7}, {11, 17}, {13, 30}, -0.6, 3}, {{32, 7}, {33, 24}, {33, 39}, 1, 0}},
    // toe tap: the front heel up
    {3, {{20, 7}, {15, 24}, {12, 37}, -1, 3.5}, {{32, 7}, {35, 24}, {36, 39}, 1, 0}},
    // wide with straight legs
    {3, {{19, 7}, {13, 23}, {7, 39}, -1, 0}, {{33, 7}, {39, 23}, {45, 39}, 1, 0}},
    // knock-kneed: knees together, feet apart
    {4, {{20, 8}, {22.5, 25}, {13, 39}, -1, 0}, {{32, 8}, {29.5, 25}, {39, 39}, 1, 0}},
    // weight on the back leg: back knee bent, front leg straight and reaching
    {4, {{20, 8}, {14, 24}, {8, 39}, -1, 0}, {{32, 8}, {41, 21}, {37, 39}, 1, 0}},
    // very wide, knees bowed out
    {7, {{19, 11}, {7, 24}, {10, 39}, -1, 0}, {{33, 11}, {45, 24}, {42, 39}, 1, 0}},
}};

// These are the file numbers, and kLegsStances lists the stances in this order. In the panel
// layout, index k stands in column k / 12 and row k % 12. The ten pictures therefore fill columns
// 0 to 3 of rows 0 and 1, and columns 0 and 1 of row 2.
constexpr std::array<int, 10> kLegsIndices = {0, 12, 24, 36, 1, 13, 25, 37, 2, 14};

// Builds a closed tube from a through b to c, with widths wa, wb and wc. At the knee b, the normal
// is the average of the two segments' normals, so the thickness turns with the bend. The curve
// controls are pulled 15% of the way back towards a.
QPainterPath limb(QPointF a, QPointF b, QPointF c, double wa, double wb, double wc)
{
    auto normal = [](QPointF from, QPointF to) {
        const QPointF d = to - from;
        const double len = std::hypot(d.x(), d.y());
        return QPointF(-d.y() / len, d.x() / len);
    };
    const QPointF na = normal(a, b);
    const QPointF nc = normal(b, c);
    QPointF nb = na + nc;
    nb /= std::hypot(nb.x(), nb.y());

    QPainterPath path;
    path.moveTo(a + na * wa / 2);
    path.quadTo(b + nb * wb / 2 + (a - b) * 0.15, b + nb * wb / 2);
    path.lineTo(c + nc * wc / 2);
    path.lineTo(c - nc * wc / 2);
    path.lineTo(b - nb * wb / 2);
    path.quadTo(b - nb * wb / 2 + (a - b) * 0.15, a - na * wa / 2);
    path.closeSubpath();
    return path;
}

void drawShoe(QPainter& p, const LegPose& leg)
{
    const QColor leather(0x1A, 0x1A, 0x1E);
    const double ax = leg.ankle.x();
    const double ay = leg.ankle.y();
    // The shoe is drawn about the sole point below the ankle, at most 6 lower and never below the
    // ground line.
    const double sole = std::min(kGroundY, ay + 6);

    p.save();
    p.translate(ax, sole);
    if (leg.heel > 0)
        p.rotate(leg.toe < 0 ? 28 : -28);
    QPainterPath shoe;
    // A front-facing shoe is a 9 x 7 rounded box. A side shoe has a square heel 3.5 behind the
    // sole point and a toe that runs len - 4 in front, curving down from height 4.2.
    if (leg.toe == 0) {
        // seen from the front: short and round
        shoe.addRoundedRect(QRectF(-4.5, -7, 9, 7), 3.2, 3.2);
    } else {
        const double t = leg.toe < 0 ? -1 : 1;
        const double len = 9.5 + std::abs(leg.toe) * 1.5;
        shoe.moveTo(-t * 3.5, 0);
        shoe.lineTo(-t * 3.5, -6.2);
        shoe.lineTo(t * 1, -6.2);
        shoe.cubicTo(t * 3, -4.5, t * (len - 3), -4.2, t * (len - 3.5), -4);
        shoe.cubicTo(t * (len - 1), -3.8, t * (len - 3.5), 0, t * (len - 4), 0);
        shoe.closeSubpath();
    }
    p.setPen(QPen(QColor(0x08, 0x08, 0x08), 0.8));
    p.setBrush(leather);
    p.drawPath(shoe);
    // white stripe across the side and a sole edge
    p.setPen(QPen(QColor(0xE8, 0xE8, 0xE8), 1.0));
    if (leg.toe == 0) {
        // laces on the toe box
        p.setPen(QPen(QColor(0xE8, 0xE8, 0xE8), 0.8));
        p.drawLine(QPointF(-1.5, -5.5), QPointF(1.5, -5.5));
        p.drawLine(QPointF(-1.5, -4), QPointF(1.5, -4));
    } else {
        const double t = leg.toe < 0 ? -1 : 1;
        p.drawLine(QPointF(-t * 1.5, -4.8), QPointF(t * 3.5, -2.2));
    }
    // Only side-on shoes get the grey sole edge, running from the heel end towards the toe just
    // above the ground.
    if (leg.toe != 0) {
        p.setPen(QPen(QColor(0x70, 0x70, 0x78), 1.0));
        p.drawLine(QPointF(leg.toe < 0 ? 3.2 : -3.2, -0.6), QPointF(leg.toe < 0 ? -5.5 : 5.5, -0.6));
    }
    p.restore();
}

// Drawing runs from back to front: ground shadow, each leg (sock, then pants clipped above the
// cuff, the knee fold, the cuff band, the sock stripe), the seat, the belt and buckle. The shoes
// come last, covering the sock ends.
QImage drawLegs(const LegsStance& s)
{
    const QColor pants(0xF2, 0xF2, 0xEE);
    const QColor pantsShade(0xCC, 0xD2, 0xD8);
    const QColor sock = kNavy;

    QImage image = blankStancePicture();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // shadow on the ground under both feet
    p.setPen(Qt::NoPen);
    p.setBrush(kPanelBackground.darker(118));
    // The shadow spans from 8 left of the leftmost ankle to 8 right of the rightmost, centred on
    // the ground line.
    const double minX = std::min(s.left.ankle.x(), s.right.ankle.x()) - 8;
    const double maxX = std::max(s.left.ankle.x(), s.right.ankle.x()) + 8;
    p.drawEllipse(QRectF(minX, kGroundY - 2, maxX - minX, 4));

    // The left leg is drawn first, so the right leg overlaps it wherever they cross.
    for (const LegPose* leg : {&s.left, &s.right}) {
        const QPainterPath path = limb(leg->hip, leg->knee, leg->ankle, 11.5, 9.5, 6);
        // socks below the cuff, pants above
        p.setPen(QPen(sock.darker(160), 0.9));
        p.setBrush(sock);
        p.drawPath(path);
        // The cuff sits 45% of the way from knee to ankle. For the first stance's left leg (knee y
        // 24, ankle y 39), that is 30.75.
        const double cuffY = leg->knee.y() + (leg->ankle.y() - leg->knee.y()) * 0.45;
        p.save();
        QPainterPath above;
        above.addRect(QRectF(0, 0, 52, cuffY));
        // The pants are the leg tube cut at the cuff line. The sock drawn underneath shows only
        // below it.
        const QPainterPath trousers = path.intersected(above);
        p.setPen(QPen(kJerseyLine, 1));
        p.setBrush(pants);
        p.drawPath(trousers);
        p.setClipPath(trousers);
        // a fold across the knee
        p.setPen(QPen(pantsShade, 1.0));
        p.setBrush(Qt::NoBrush);
        QPainterPath fold;
        fold.moveTo(leg->knee + QPointF(-2.5, -0.5));
        fold.quadTo(leg->knee + QPointF(0, 1.2), leg->knee + QPointF(2.5, -0.5));
        p.drawPath(fold);
        p.restore();
        // the pants gather in a band at the cuff
        const QPointF d = leg->ankle - leg->knee;
        // Because cuffY was chosen as 45% of the vertical span, t is always 0.45. The cuff point
        // is then 45% along the knee-to-ankle line, even on a slanted shin. The sock stripe sits
        // at 0.45 + 0.55 * 0.45 = 0.6975.
        const double t = (cuffY - leg->knee.y()) / d.y();
        const QPointF cuff = leg->knee + d * t;
        p.setPen(QPen(kJerseyLine, 1.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(cuff - QPointF(3.6, 0), cuff + QPointF(3.6, 0));
        // a white stripe on the sock
        const QPointF stripe = leg->knee + d * (t + (1 - t) * 0.45);
        p.setPen(QPen(QColor(0xE8, 0xE8, 0xF0), 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(stripe - QPointF(2.6, 0), stripe + QPointF(2.6, 0));
    }

    // seat of the pants between the hips, over the tops of the legs, with the crotch curve and the seam
    auto hipCorners = [](const LegPose& leg) {
        const QPointF d = leg.knee - leg.hip;
        const double len = std::hypot(d.x(), d.y());
        // 5.75 is half the hip width of 11.5 passed to limb, so the seat's corners land exactly on
        // the tops of the leg tubes.
        const QPointF n(-d.y() / len * 5.75, d.x() / len * 5.75);
        const QPointF a = leg.hip + n;
        const QPointF b = leg.hip - n;
        // The corners are returned left one first. For the left leg that is the outer corner. For
        // the right leg the left corner is the inner one, which is how the two calls below unpack
        // them.
        return a.x() < b.x() ? std::pair{a, b} : std::pair{b, a};  // outer-left first
    };
    const auto [outerL, innerL] = hipCorners(s.left);
    const auto [innerR, outerR] = hipCorners(s.right);
    // The crotch curve bends to 4 below the lower of the two inner hip corners.
    const double crotchY = std::max(innerL.y(), innerR.y()) + 4;
    QPainterPath seat;
    seat.moveTo(outerL.x(), s.beltY);
    seat.lineTo(outerR.x(), s.beltY);
    seat.lineTo(outerR);
    seat.lineTo(innerR);
    seat.quadTo(QPointF(26, crotchY), innerL);
    seat.lineTo(outerL);
    seat.closeSubpath();
    p.setPen(QPen(kJerseyLine, 1));
    p.setBrush(pants);
    p.drawPath(seat);
    p.setPen(Qt::NoPen);
    // A borderless rectangle in the pants colour, inset 0.6 from the outer corners and down to the
    // higher of them, covers the leg outlines where they run under the seat.
    p.drawRect(QRectF(outerL.x() + 0.6, s.beltY, outerR.x() - outerL.x() - 1.2,
                      std::min(outerL.y(), outerR.y()) - s.beltY + 0.5));
    p.setPen(QPen(kJerseyLine, 0.9));
    p.drawLine(QPointF(26, s.beltY + 1), QPointF(26, crotchY - 3));

    // belt with its buckle
    p.setPen(QPen(kNavy.darker(160), 0.8));
    p.setBrush(kNavy);
    // The belt reaches 6 past each hip point. The buckle is centred on the middle line, from 24.2
    // to 27.8.
    p.drawRect(QRectF(s.left.hip.x() - 6, s.beltY - 3, s.right.hip.x() - s.left.hip.x() + 12, 3.5));
    p.setBrush(QColor(0xC8, 0xCC, 0xD4));
    p.setPen(QPen(QColor(0x70, 0x74, 0x80), 0.7));
    p.drawRect(QRectF(24.2, s.beltY - 3.3, 3.6, 4));

    for (const LegPose* leg : {&s.left, &s.right})
        drawShoe(p, *leg);
    return image;
}

// ---------------------------------------------------------------------------------------------------------
// Splash picture, SAVE button and program icon

// `pixel`: the size of one device pixel in the painter's units, when the ball is drawn so small that
// only one-pixel outlines and seams without stitches stay clear; 0 for the full drawing.
void drawBaseball(QPainter& p, QPointF c, double r, double pixel = 0)
{
    // The gradient centre is offset up and to the left, so the ball looks lit from the upper left.
    // The outline widens with the radius, with a floor of 0.8.
    QRadialGradient shade(c - QPointF(r * 0.35, r * 0.4), r * 1.35);
    shade.setColorAt(0, QColor(0xFF, 0xFF, 0xFC));
    shade.setColorAt(0.6, QColor(0xF2, 0xEE, 0xE2));
    shade.setColorAt(1, QColor(0xC4, 0xBC, 0xAC));
    p.setPen(pixel > 0 ? QPen(QColor(0x60, 0x58, 0x50), pixel) : QPen(QColor(0x80, 0x78, 0x6C), std::max(0.8, r / 14)));
    p.setBrush(shade);
    p.drawEllipse(c, r, r);

    // two seams curving in from either side, with stitches
    const QColor red(0xD0, 0x1C, 0x24);
    for (int side : {-1, +1}) {
        QPainterPath seam;
        // Each seam runs between points (plus or minus 0.55r, plus or minus 0.84r) from the
        // centre. Those lie about 1.004r out, so on the outline. The control point near the centre
        // bows each seam inwards.
        const QPointF a = c + QPointF(side * r * 0.55, -r * 0.84);
        const QPointF b = c + QPointF(side * r * 0.55, r * 0.84);
        const QPointF ctl = c + QPointF(side * r * 0.05, 0);
        seam.moveTo(a);
        seam.quadTo(ctl, b);
        p.setPen(QPen(red, pixel > 0 ? pixel * 1.2 : std::max(0.7, r / 16)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(seam);
        if (pixel > 0)
            continue;
        // There are at least 4 divisions. For the splash ball, r = 15 gives 6 divisions, and so 5
        // stitches along each seam. For the full program icon, r = 18.5 gives 8 divisions and 7
        // stitches.
        const int stitches = std::max(4, static_cast<int>(r / 2.2));
        p.setPen(QPen(red, std::max(0.7, r / 18), Qt::SolidLine, Qt::RoundCap));
        for (int i = 1; i < stitches; ++i) {
            const double t = static_cast<double>(i) / stitches;
            const QPointF pt = seam.pointAtPercent(t);
            // Qt gives the angle in degrees, anticlockwise with y up, so the y part is negated for
            // painter coordinates. Each stitch is a V of two short strokes that meet just past the
            // seam.
            const double angle = seam.angleAtPercent(t) * std::numbers::pi / 180.0;
            const QPointF along(std::cos(angle), -std::sin(angle));
            const QPointF across(-along.y(), along.x());
            const double l = r * 0.13;
            p.drawLine(pt + across * l - along * l * 0.6, pt - across * l * 0.2);
            p.drawLine(pt - across * l - along * l * 0.6, pt + across * l * 0.2);
        }
    }
}

// A stable pseudo-random number for decorative scatter (the crowd, the stars); no seed, no state.
double scatter(int i, int salt)
{
    // Mixes i and salt with multiplies and shifts. Different salts give unrelated sequences from
    // the same i, which the splash uses for x, y, brightness and shirt colour.
    std::uint32_t x = static_cast<std::uint32_t>(i) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 40503u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    x *= 3266489917u;
    x ^= x >> 16;
    // Keeps the low 24 bits and divides by 2^24. The result is always at least 0 and below 1, so
    // scatter * n indexes 0 to n - 1.
    return (x & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// The splash is painted from back to front: sky, stars, light towers, stands and crowd, field
// stripes, infield, lines and bases, the ball and its trail, the title, the texts, and the frame
// last.
QImage drawSplash()
{
    constexpr int W = 393;
    constexpr int H = 245;
    QImage image(W, H, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // night sky
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(0x06, 0x10, 0x30));
    sky.setColorAt(1, QColor(0x2A, 0x54, 0x9C));
    p.fillRect(QRect(0, 0, W, 120), sky);
    // Sixty stars lie in the top 90 rows, each with alpha from 90 to 239.
    for (int i = 0; i < 60; ++i) {
        const double x = scatter(i, 1) * W;
        const double y = scatter(i, 2) * 90;
        const int a = 90 + static_cast<int>(scatter(i, 3) * 150);
        p.fillRect(QRectF(x, y, 1, 1), QColor(255, 255, 240, a));
    }

    // light towers in the corners
    for (int side : {0, 1}) {
        // The towers stand 22 in from each side: x = 22 and x = 371. A soft glow of radius 60 is
        // drawn behind each bank of lamps.
        const double x = side == 0 ? 22 : W - 22;
        QRadialGradient glow(QPointF(x, 70), 60);
        glow.setColorAt(0, QColor(255, 255, 220, 110));
        glow.setColorAt(1, QColor(255, 255, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, 70), 60, 60);
        p.fillRect(QRectF(x - 1.5, 78, 3, 40), QColor(0x50, 0x58, 0x68));
        p.fillRect(QRectF(x - 13, 62, 26, 16), QColor(0x30, 0x38, 0x48));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 5; ++col)
                p.fillRect(QRectF(x - 11 + col * 4.6, 64 + row * 4.6, 3.2, 3.2), QColor(0xFF, 0xFC, 0xE0));
    }

    // the stands and the crowd
    p.fillRect(QRect(0, 104, W, 24), QColor(0x24, 0x2C, 0x40));
    // 420 two-pixel spectators are scattered over rows 106 to 124, in six darkened shirt colours.
    for (int i = 0; i < 420; ++i) {
        const double x = scatter(i, 4) * W;
        const double y = 106 + scatter(i, 5) * 18;
        const std::array<QColor, 6> shirts = {QColor(0xE0, 0x40, 0x40), QColor(0xF0, 0xF0, 0xF0),
                                              QColor(0x50, 0x80, 0xE0), QColor(0xF0, 0xC0, 0x40),
                                              QColor(0x80, 0x60, 0x50), QColor(0xD0, 0xA0, 0x80)};
        p.fillRect(QRectF(x, y, 2, 2), shirts[static_cast<size_t>(scatter(i, 6) * shirts.size())].darker(140));
    }
    // A green wall strip with a yellow top line separates the crowd from the field.
    p.fillRect(QRect(0, 126, W, 5), QColor(0x1A, 0x5C, 0x2E));
    p.fillRect(QRect(0, 126, W, 2), QColor(0xF0, 0xC0, 0x30));

    // the field, mown in stripes
    QLinearGradient grass(0, 130, 0, H);
    grass.setColorAt(0, QColor(0x2C, 0x84, 0x3C));
    grass.setColorAt(1, QColor(0x38, 0xA0, 0x48));
    p.fillRect(QRect(0, 130, W, H - 130), grass);
    for (int i = -12; i < 14; i += 2) {
        // Every other band is lit with alpha 16. Each band is 40 wide at the horizon (y = 130) and
        // 95 wide at the bottom, fanning out from x = 196 for a perspective effect.
        QPolygonF band({{196.0 + i * 40, 130}, {196.0 + (i + 1) * 40, 130}, {196.0 + (i + 1) * 95, H}, {196.0 + i * 95, H}});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 16));
        p.drawPolygon(band);
    }

    // infield: the diamond seen from behind home plate
    const QPointF home(196, 236), first(300, 196), second(196, 160), third(92, 196);
    const QColor dirt(0xC8, 0x8C, 0x50);
    QPainterPath infield;
    // The dirt runs from below home to just past first and third, and is closed by a curve through
    // (196, 120) that forms the outer edge of the infield.
    infield.moveTo(home + QPointF(0, 10));
    infield.lineTo(first + QPointF(22, 2));
    infield.quadTo(QPointF(196, 120), third + QPointF(-22, 2));
    infield.closeSubpath();
    p.setBrush(dirt);
    p.drawPath(infield);
    QPolygonF innerGrass({home + QPointF(0, -12), first + QPointF(-16, 0), second + QPointF(0, 11), third + QPointF(16, 0)});
    p.setBrush(QColor(0x34, 0x96, 0x44));
    p.drawPolygon(innerGrass);
    p.setBrush(dirt);
    // The mound is a dirt ellipse at (196, 197) with a white rubber on top.
    p.drawEllipse(QPointF(196, 197), 15, 7);
    p.setBrush(QColor(0xF4, 0xF4, 0xF0));
    p.drawRect(QRectF(191, 195.5, 10, 2));
    // A white ellipse is covered by a slightly smaller dirt one, leaving a chalk ring around home
    // about 1.5 wide at the sides.
    p.drawEllipse(home + QPointF(0, -2), 22, 9);
    p.setBrush(dirt);
    p.drawEllipse(home + QPointF(0, -2), 20.5, 8);

    // foul lines and the bases
    p.setPen(QPen(QColor(0xF8, 0xF8, 0xF4), 1.6));
    // The foul lines run 3.2 times the distance to first and to third, well past the picture's
    // edges.
    p.drawLine(home, home + (first - home) * 3.2);
    p.drawLine(home, home + (third - home) * 3.2);
    p.setPen(QPen(QColor(0x90, 0x90, 0x88), 0.8));
    p.setBrush(QColor(0xFC, 0xFC, 0xF8));
    for (const QPointF& base : {first, second, third})
        p.drawPolygon(QPolygonF({base + QPointF(0, -3.5), base + QPointF(6, 0), base + QPointF(0, 3.5), base + QPointF(-6, 0)}));
    p.drawPolygon(QPolygonF({home + QPointF(-5.5, -4), home + QPointF(5.5, -4), home + QPointF(5.5, -1),
                             home + QPointF(0, 2), home + QPointF(-5.5, -1)}));

    // a ball flying out over the stands, with its trail
    const QPointF ball(336, 92);
    // The flight direction is the unit vector (2, -1) / sqrt(5), up and to the right. Five streaks
    // trail behind the ball, spread 5 apart across the path. The middle one is longest (30) and
    // brightest (alpha 170), and the outer ones are 16 long with alpha 80.
    const QPointF flight = QPointF(2, -1) / std::sqrt(5.0);
    const QPointF across(-flight.y(), flight.x());
    for (int i = -2; i <= 2; ++i) {
        const QPointF start = ball - flight * (13 - std::abs(i) * 1.5) + across * (i * 5.0);
        const double len = 30 - std::abs(i) * 7;
        p.setPen(QPen(QColor(255, 255, 255, 170 - std::abs(i) * 45), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(start, start - flight * len);
    }
    drawBaseball(p, ball, 15);

    // title in block letters with a drop shadow and an outline
    const std::string_view title = "ZOR EDITOR";
    const PixelText big{5, false, 1};
    // The title is 295 wide, so tx = (393 - 295) / 2 = 49.
    const int tw = pixelTextWidth(title, big);
    const int tx = (W - tw) / 2;
    const int ty = 18;
    // Drawing the title 25 times, at every offset from -2 to +2, gives it a dark two-pixel
    // outline. The copy at (+4, +4) adds a drop shadow.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            drawPixelText(p, tx + dx, ty + dy, title, QColor(0x10, 0x14, 0x30), big);
    drawPixelText(p, tx + 4, ty + 4, title, QColor(0x10, 0x14, 0x30), big);
    for (int row = 0; row < 7; ++row) {
        // each row of the letters one shade, yellow at the top to orange at the bottom
        p.save();
        // Each clip band is 5 pixels tall, one glyph row at scale 5. Row 0 therefore gets the pure
        // yellow and row 6 the pure orange.
        p.setClipRect(QRect(0, ty + row * 5, W, 5));
        drawPixelText(p, tx, ty, title, mix(QColor(0xFF, 0xEC, 0x60), QColor(0xF4, 0x80, 0x18), row / 6.0), big);
        p.restore();
    }

    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    const QString subtitle = "Roster editor for Vandrel Jr. Baseball";
    p.setPen(QColor(0x08, 0x0C, 0x20));
    // The subtitle is drawn first 1.5 down and to the right in near-black, then in white on top,
    // which gives it a shadow.
    p.drawText(QRectF(1.5, 63.5, W, 20), Qt::AlignHCenter | Qt::AlignVCenter, subtitle);
    p.setPen(QColor(0xF4, 0xF8, 0xFF));
    p.drawText(QRectF(0, 62, W, 20), Qt::AlignHCenter | Qt::AlignVCenter, subtitle);

    font.setPixelSize(10);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(0xE8, 0xF4, 0xE8));
    p.drawText(QRectF(8, H - 18, 140, 14), Qt::AlignLeft | Qt::AlignVCenter, "Click or press a key");

    // frame
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x10, 0x14, 0x30), 1));
    p.drawRect(QRect(0, 0, W - 1, H - 1));
    p.setPen(QPen(QColor(0xF0, 0xC0, 0x30), 1));
    p.drawRect(QRect(2, 2, W - 5, H - 5));
    return image;
}

// A 16 x 16 sprite drawn at (x, y). The '.' pixels at the top right leave the cut corner
// transparent.
void drawDiskette(QPainter& p, int x, int y)
{
    // 16 x 16: blue case with a cut corner, metal shutter at the top, paper label at the bottom
    drawSprite(p, x, y,
               {
                   "OOOOOOOOOOOOOO..",
                   "OBBSSSSSSSSBBBO.",
                   "OBBSSDDSSSSBBBBO",
                   "OBBSSDDSSSSBBBBO",
                   "OBBSSDDSSSSBBBBO",
                   "OBBSSSSSSSSBBBBO",
                   "OBBBBBBBBBBBBBBO",
                   "OBBBBBBBBBBBBBBO",
                   "OBWWWWWWWWWWWWBO",
                   "OBWLLLLLLLLLLWBO",
                   "OBWWWWWWWWWWWWBO",
                   "OBWLLLLLLLLLLWBO",
                   "OBWWWWWWWWWWWWBO",
                   "OBWWWWWWWWWWWWBO",
                   "OBWWWWWWWWWWWWBO",
                   "OOOOOOOOOOOOOOOO",
               },
               {{'O', QColor(0x10, 0x18, 0x40)},
                {'B', QColor(0x28, 0x48, 0xA8)},
                {'S', QColor(0xC4, 0xC8, 0xD0)},
                {'D', QColor(0x38, 0x3C, 0x48)},
                {'W', QColor(0xFC, 0xFC, 0xF8)},
                {'L', QColor(0x90, 0xA0, 0xC8)}});
}

// On a transparent background, so the button's own colour shows around the diskette and the word.
QImage drawSaveButton()
{
    // The diskette covers 3 to 18 across. "SAVE" at scale 2 is 4 * 6 * 2 - 2 = 46 wide, so it runs
    // from 24 to 69 within the 72, and 3 to 16 down.
    QImage image(72, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawDiskette(p, 3, 2);
    const PixelText style{2, false, 1};
    drawPixelText(p, 24, 3, "SAVE", QColor(0x10, 0x10, 0x10), style);
    return image;
}

// Drawn on a grid of 48 units at any size; the window's own icon is the 48-pixel one.
QImage drawProgramIcon(int size = 48)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing uses 48-unit coordinates at every size. pixel is then the width of one device
    // pixel in those units: 3 at size 16, 2 at size 24.
    p.scale(size / 48.0, size / 48.0);
    // Below 32 pixels stitches and thin strokes only blur: one-pixel outlines, a plain seam, a wider pencil.
    const bool small = size < 32;
    const double pixel = 48.0 / size;
    // The ball is centred at (20, 27) with radius 18.5, so it spans 1.5 to 38.5 across and 8.5 to
    // 45.5 down.
    drawBaseball(p, QPointF(20, 27), 18.5, small ? pixel : 0);

    // a pencil lying across the ball, writing towards the lower left
    const QPointF dir = QPointF(-1, 1) / std::sqrt(2.0);
    const QPointF n(-dir.y(), dir.x());
    const QPointF back(45, 4);
    // The half-width grows at small sizes, so the pencil is 10.8 units wide instead of 8.4 and
    // still reads when each unit is a fraction of a pixel.
    const double w = small ? 5.4 : 4.2;
    const QPointF eraserEnd = back + dir * 5;
    const QPointF ferruleEnd = eraserEnd + dir * (small ? 0 : 3);
    const QPointF woodStart = ferruleEnd + dir * 20;
    const QPointF point = woodStart + dir * 8;
    // Fills the band between a and b, w to either side of the pencil's axis, with the given colour
    // and the pen currently set.
    auto quad = [&](QPointF a, QPointF b, const QColor& fill) {
        p.setBrush(fill);
        p.drawPolygon(QPolygonF({a + n * w, b + n * w, b - n * w, a - n * w}));
    };
    p.setPen(QPen(QColor(0x30, 0x28, 0x20), small ? pixel : 0.9));
    quad(back, eraserEnd, QColor(0xF0, 0x90, 0x98));
    if (!small)
        quad(eraserEnd, ferruleEnd, QColor(0xB8, 0xBC, 0xC4));
    quad(ferruleEnd, woodStart, QColor(0xF8, 0xC8, 0x20));
    p.setBrush(QColor(0xF0, 0xD0, 0xA0));
    p.drawPolygon(QPolygonF({woodStart + n * w, point, woodStart - n * w}));
    p.setBrush(QColor(0x30, 0x30, 0x38));
    p.setPen(Qt::NoPen);
    // The dark lead fills the last part of the sharpened cone, from 5.2 along it to the point, at
    // 35% of the pencil's width.
    p.drawPolygon(QPolygonF({woodStart + dir * 5.2 + n * w * 0.35, point, woodStart + dir * 5.2 - n * w * 0.35}));
    if (small)
        return image;
    // the lit side of the pencil
    p.setPen(QPen(QColor(0xFF, 0xE8, 0x80), 1.2));
    p.drawLine(ferruleEnd + n * w * 0.45 + dir * 0.6, woodStart + n * w * 0.45);
    return image;
}

// ---------------------------------------------------------------------------------------------------------
// Contact sheets for looking at the results

QImage enlarged(const QImage& image, int factor)
{
    // Nearest-neighbour scaling keeps every source pixel a sharp square, for looking at single
    // pixels.
    return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Cells are arranged as in the panels: picture k goes in column k / 12 and row k % 12, with
// 4-pixel gaps. A picture that cannot be read ends the sheet with false. At factor 2 a cell is 108
// x 100.
bool writePanelSheet(const QString& dir, const QString& panel, const std::vector<int>& indices, int factor,
                     const QString& out)
{
    const int cellW = kStanceW * factor + 4;
    const int cellH = kStanceH * factor + 4;
    QImage sheet(4 * cellW + 4, 12 * cellH + 4, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    int rows = 0;
    for (int k : indices) {
        const QImage image(QStringLiteral("%1/%2/%3.png").arg(dir, panel).arg(k, 2, 10, QLatin1Char('0')));
        if (image.isNull()) {
            std::fprintf(stderr, "draw_assets: missing %s picture %d\n", qPrintable(panel), k);
            return false;
        }
        const int c = k / 12;
        const int r = k % 12;
        rows = std::max(rows, r + 1);
        p.drawImage(4 + c * cellW, 4 + r * cellH, enlarged(image, factor));
    }
    p.end();
    // The sheet is cut off below the lowest row used. The legs sheet uses rows 0 to 2, so it keeps
    // 3 * 148 + 4 = 448 of its height.
    return save(sheet.copy(0, 0, sheet.width(), rows * cellH + 4), out);
}

// Reads the PNGs already in dir and writes the sheets to dir/generator. Each sheet is written even
// if an earlier one failed, and ok remembers any failure.
bool writePreviews(const QString& dir)
{
    const QString out = dir + "/generator";
    std::vector<int> all(48);
    for (int k = 0; k < 48; ++k)
        all[static_cast<size_t>(k)] = k;
    bool ok = writePanelSheet(dir, "faces", all, 2, out + "/preview_faces.png");
    ok = writePanelSheet(dir, "bodies", all, 2, out + "/preview_bodies.png") && ok;
    ok = writePanelSheet(dir, "legs", std::vector<int>(kLegsIndices.begin(), kLegsIndices.end()), 3,
                         out + "/preview_legs.png") && ok;

    // icons at 6x, ten to a row, on a toolbar-like grey
    QImage icons(10 * 116 + 8, 3 * 116 + 8, QImage::Format_RGB32);
    icons.fill(QColor(0xE0, 0xE0, 0xE0));
    {
        QPainter p(&icons);
        for (int e = 1; e <= 30; ++e) {
            const QImage icon(QStringLiteral("%1/imagelist/%2.png").arg(dir).arg(e, 2, 10, QLatin1Char('0')));
            p.drawImage(8 + ((e - 1) % 10) * 116, 8 + ((e - 1) / 10) * 116, enlarged(icon, 6));
        }
    }
    ok = save(icons, out + "/preview_icons.png") && ok;

    // All 30 icons sit in one strip at 22-pixel spacing, drawn at their real size and then
    // doubled, to show them side by side as on a toolbar.
    QImage toolbar(30 * 22 + 4, 26, QImage::Format_RGB32);
    toolbar.fill(QColor(0xD4, 0xD0, 0xC8));
    {
        QPainter p(&toolbar);
        for (int e = 1; e <= 30; ++e)
            p.drawImage(4 + (e - 1) * 22, 4, QImage(QStringLiteral("%1/imagelist/%2.png").arg(dir).arg(e, 2, 10, QLatin1Char('0'))));
    }
    ok = save(enlarged(toolbar, 2), out + "/preview_toolbar.png") && ok;

    // The splash at its real size, with beside it the save button and program icon at 3 times and
    // again at 1 time. x = 401 is 4 + 393 + 4, just right of the splash.
    QImage misc(393 + 8 + 240, 245 + 8, QImage::Format_RGB32);
    misc.fill(QColor(0x80, 0x80, 0x80));
    {
        QPainter p(&misc);
        p.drawImage(4, 4, QImage(dir + "/splash.png"));
        p.drawImage(401, 4, enlarged(QImage(dir + "/save_button.png"), 3));
        p.drawImage(401, 80, enlarged(QImage(dir + "/program_icon.png"), 3));
        p.drawImage(560, 80, QImage(dir + "/program_icon.png"));
        p.drawImage(560, 140, QImage(dir + "/save_button.png"));
    }
    ok = save(misc, out + "/preview_misc.png") && ok;
    return ok;
}

// ---------------------------------------------------------------------------------------------------------

bool drawAll(const QString& dir)
{
    bool ok = true;
    for (const IconLook& look : kIcons)
        ok = save(drawIcon(look), QStringLiteral("%1/imagelist/%2.png").arg(dir).arg(look.entry, 2, 10, QLatin1Char('0'))) && ok;

    // Three pairs of codes share a picture: faces "2" and "6", faces "32" and "36" (one skin tone each), and
    // bodies "21" and "25" (both brown hair). Every other picture draws its own code.
    auto faceSource = [](int k) { return k == 25 ? 24 : k == 31 ? 30 : k; };
    auto bodySource = [](int k) { return k == 17 ? 16 : k; };
    // Gives 4 * (row % 2) + column. For example, k = 29 is column 2, row 5, so its low digit is 4
    // + 2 = 6 and its row pair is 2.
    auto lowDigit = [](int k) { return 4 * ((k % 12) % 2) + k / 12; };
    auto rowPair = [](int k) { return (k % 12) / 2; };

    for (int k = 0; k < 48; ++k) {
        const int f = faceSource(k);
        // The file keeps its own number k even when the drawing comes from another picture, so
        // both codes of a shared pair have a file.
        ok = save(drawFace(rowPair(f), lowDigit(f)), QStringLiteral("%1/faces/%2.png").arg(dir).arg(k, 2, 10, QLatin1Char('0'))) && ok;
        const int b = bodySource(k);
        ok = save(drawBody(rowPair(b), lowDigit(b)),
                  QStringLiteral("%1/bodies/%2.png").arg(dir).arg(k, 2, 10, QLatin1Char('0'))) && ok;
    }
    // The i-th legs stance is saved under the i-th entry of kLegsIndices, which places it on the
    // panel grid.
    for (size_t i = 0; i < kLegsIndices.size(); ++i)
        ok = save(drawLegs(kLegsStances[i]),
                  QStringLiteral("%1/legs/%2.png").arg(dir).arg(kLegsIndices[i], 2, 10, QLatin1Char('0'))) && ok;

    ok = save(drawSplash(), dir + "/splash.png") && ok;
    ok = save(drawSaveButton(), dir + "/save_button.png") && ok;
    ok = save(drawProgramIcon(), dir + "/program_icon.png") && ok;
    // The desktop's menu and file manager ask for the icon at these sizes; each is drawn at its own.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = save(drawProgramIcon(size), QStringLiteral("%1/../packaging/icons/%2.png").arg(dir).arg(size)) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // QPainter needs a GUI application object to draw the splash's text with QFont. The offscreen
    // platform in the usage line lets it run without a display.
    QGuiApplication app(argc, argv);
    QString dir = QStringLiteral(ZOR_ASSETS_DIR);
    bool preview = false;
    // Any argument other than --preview is taken as the assets folder. If several are given, the
    // last one wins.
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg == "--preview")
            preview = true;
        else
            dir = arg;
    }
    // Made absolute so the success message names a full path.
    dir = QDir(dir).absolutePath();
    const bool ok = preview ? writePreviews(dir) : drawAll(dir);
    if (ok)
        std::printf("draw_assets: %s %s\n", preview ? "previews written to" : "pictures written to",
                    qPrintable(preview ? dir + "/generator" : dir));
    // The exit status is 1 if any picture or sheet failed to read or write, even though the others
    // were still written.
    return ok ? 0 : 1;
}
