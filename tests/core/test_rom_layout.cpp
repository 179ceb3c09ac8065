// The team table: keys, names, icons and the blocks the saves write into.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "editor/core/rom_layout.h"

namespace zor {
namespace {

// Each run's blocks follow one another at kBlockSize steps in the listed order, from the run's
// first base.
TEST(TeamTable, BasesFormTwoRunsOfFourteenBlocksInTheirOrder) {
  const struct {
    std::int64_t first;
    std::array<const char*, 14> keys;
  } runs[] = {
      {1264385, {"Orioles", "Red Sox", "Angels", "White Sox", "Indians", "Tigers", "Royals", "Brewers",
                 "Twins", "Yankees", "Athletics", "Mariners", "Rangers", "Blue Jays"}},
      {1278465, {"Braves", "Cubs", "Reds", "Astros", "Dodgers", "Expos", "Mets", "Pirates", "Cardinals",
                 "Padres", "Giants", "Phillies", "Rockies", "Marlins"}},
  };
  for (const auto& run : runs) {
    for (int i = 0; i < 14; ++i) {
      const Team* team = findTeam(run.keys[i]);
      ASSERT_NE(team, nullptr) << run.keys[i];
      EXPECT_EQ(team->base, run.first + i * kBlockSize) << run.keys[i];
    }
  }
  // The last record of the second run ends where the editor's reach ends.
  EXPECT_EQ(findTeam("Marlins")->base + kBlockSize - 1, 1289664);
  EXPECT_EQ(findTeam("Blue Jays")->base + kBlockSize - 1, 1275584);
}

TEST(TeamTable, KeysNamesAndIconsAreOneOfEach) {
  std::set<std::string_view> keys, names;
  std::set<int> icons;
  for (const Team& team : kTeams) {
    keys.insert(team.key);
    names.insert(team.fullName);
    icons.insert(team.icon);
    // findTeam must return the table entry itself, not an equal copy, for every key.
    EXPECT_EQ(findTeam(team.key), &team);
  }
  EXPECT_EQ(keys.size(), 28u);
  EXPECT_EQ(names.size(), 28u);
  // Icons run 1 to 28 with none repeated, but not in table order: the samples give index 17 icon
  // 19 and index 18 icon 18.
  EXPECT_EQ(icons, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}));
  const struct {
    int index;
    const char* key;
    int icon;
    const char* fullName;
  } samples[] = {{0, "Braves", 2, "ATLANTA BRAVES"},          {3, "Angels", 1, "CALIFORNIA ANGELS"},
                 {17, "Yankees", 19, "NEW YORK YANKEES"},     {18, "Mets", 18, "NEW YORK METS"},
                 {23, "Giants", 25, "SAN FRANCISCO GIANTS"},  {25, "Cardinals", 26, "ST. LOUIS CARDINALS"},
                 {27, "Blue Jays", 28, "TORONTO BLUE JAYS"}};
  for (const auto& s : samples) {
    EXPECT_EQ(kTeams[s.index].key, s.key);
    EXPECT_EQ(kTeams[s.index].icon, s.icon) << s.key;
    EXPECT_EQ(kTeams[s.index].fullName, s.fullName);
  }
  // Without a match mode the lookup is exact, so a lower-case key finds nothing.
  EXPECT_EQ(findTeam("braves"), nullptr) << "keys compare exactly";
}

TEST(TeamTable, KeysTypedByAPersonMatchInAnyCase) {
  EXPECT_EQ(findTeam("red sox", KeyMatch::IgnoringCase), findTeam("Red Sox"));
  EXPECT_EQ(findTeam("BLUE JAYS", KeyMatch::IgnoringCase), findTeam("Blue Jays"));
  // Ignoring case does not trim, drop or collapse spaces, and the empty text matches no team.
  for (const char* typo : {"redsox", "Red  Sox", " Red Sox", "Red Sox ", "", "Braves.txt"}) {
    EXPECT_EQ(findTeam(typo, KeyMatch::IgnoringCase), nullptr) << typo;
  }
}

}  // namespace
}  // namespace zor
