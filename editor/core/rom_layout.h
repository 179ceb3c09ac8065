#pragma once
// Where things lie in the ROM image. Positions are 1-based file positions:
// position p is the byte at file offset p - 1.

#include <array>
#include <cstdint>
#include <string_view>

namespace zor {

inline constexpr std::int64_t kCheckPosition = 988297;  // file offset 0xF1488
inline constexpr std::uint8_t kCheckByte = 0x3C;

inline constexpr int kRows = 25;
inline constexpr int kBatterRows = 15;  // rows 0..14 bat, 15..24 pitch
inline constexpr int kRecordSize = 32;
inline constexpr int kBlockSize = kRows * kRecordSize;  // 800

inline constexpr bool isBatterRow(int row) { return row < kBatterRows; }

// Offsets inside the 32-byte player record.
namespace rec {
inline constexpr int kName = 0;          // +0..+8, nine letter codes
inline constexpr int kNameLength = 9;
inline constexpr int kPosition = 9;
inline constexpr int kNumber = 10;
inline constexpr int kRatings1 = 11;     // Bt/Po (batter), Sp/Co (pitcher)
inline constexpr int kRatings2 = 12;     // Sp/Fd (batter), Fa (pitcher)
inline constexpr int kBatterHand = 13;
inline constexpr int kFace = 14;
inline constexpr int kBody = 15;
inline constexpr int kLegs = 16;
inline constexpr int kPitcherSFlag = 17;
inline constexpr int kPitcherHand = 21;
inline constexpr int kThrowStyle = 23;
inline constexpr int kAverageLow = 24;   // batter
inline constexpr int kAverageHigh = 25;  // batter
inline constexpr int kWins = 24;         // pitcher
inline constexpr int kHomeRuns = 26;     // batter; losses on a pitcher row
inline constexpr int kLosses = 26;
inline constexpr int kRunsBattedIn = 28; // batter
inline constexpr int kEraLow = 28;       // pitcher
inline constexpr int kEraHigh = 29;      // pitcher
inline constexpr int kSaves = 30;        // pitcher
}  // namespace rec

// A batter's hand byte (+13) and the letter shown for it.
struct BatterHand {
  std::uint8_t byte;
  char letter;
};
inline constexpr std::array<BatterHand, 3> kBatterHands{{{0x00, 'R'}, {0x11, 'L'}, {0x20, 'S'}}};

struct Team {
  std::string_view key;       // button key and tooltip
  int icon;                   // 1-based entry of the image list (29 and 30, the "AL" and
                              // "NL" badges, belong to no button)
  std::string_view fullName;  // shown over the grid
  std::int64_t base;          // position of byte +0 of row 0
};

// In toolbar order.
inline constexpr std::array<Team, 28> kTeams{{
    {"Braves", 2, "ATLANTA BRAVES", 1278465},
    {"Orioles", 3, "BALTIMORE ORIOLES", 1264385},
    {"Red Sox", 4, "BOSTON RED SOX", 1265185},
    {"Angels", 1, "CALIFORNIA ANGELS", 1265985},
    {"White Sox", 9, "CHICAGO WHITE SOX", 1266785},
    {"Cubs", 5, "CHICAGO CUBS", 1279265},
    {"Reds", 6, "CINCINNATI REDS", 1280065},
    {"Indians", 7, "CLEVELAND INDIANS", 1267585},
    {"Rockies", 8, "COLORADO ROCKIES", 1288065},
    {"Tigers", 10, "DETROIT TIGERS", 1268385},
    {"Marlins", 11, "FLORIDA MARLINS", 1288865},
    {"Astros", 12, "HOUSTON ASTROS", 1280865},
    {"Royals", 13, "KANSAS CITY ROYALS", 1269185},
    {"Dodgers", 14, "LOS ANGELES DODGERS", 1281665},
    {"Brewers", 15, "MILWAUKEE BREWERS", 1269985},
    {"Twins", 16, "MINNESOTA TWINS", 1270785},
    {"Expos", 17, "MONTREAL EXPOS", 1282465},
    {"Yankees", 19, "NEW YORK YANKEES", 1271585},
    {"Mets", 18, "NEW YORK METS", 1283265},
    {"Athletics", 20, "OAKLAND ATHLETICS", 1272385},
    {"Phillies", 21, "PHILADELPHIA PHILLIES", 1287265},
    {"Pirates", 22, "PITTSBURGH PIRATES", 1284065},
    {"Padres", 23, "SAN DIEGO PADRES", 1285665},
    {"Giants", 25, "SAN FRANCISCO GIANTS", 1286465},
    {"Mariners", 24, "SEATTLE MARINERS", 1273185},
    {"Cardinals", 26, "ST. LOUIS CARDINALS", 1284865},
    {"Rangers", 27, "TEXAS RANGERS", 1273985},
    {"Blue Jays", 28, "TORONTO BLUE JAYS", 1274785},
}};

// How a key given by the user is compared with the table's: the toolbar hands over the
// table's own spelling; a person typing "red sox" means "Red Sox".
enum class KeyMatch { Exact, IgnoringCase };

// The first team in table order whose key matches `key`, or nullptr.
const Team* findTeam(std::string_view key, KeyMatch match = KeyMatch::Exact);

}  // namespace zor
