#pragma once
// Team load: the 800 bytes of a team block turned into the 25 x 14 texts of the grid.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "codecs/message_shower.h"
#include "editor/core/grid_texts.h"
#include "editor/core/message_titles.h"
#include "editor/core/result.h"
#include "editor/core/rom_image.h"
#include "editor/core/rom_layout.h"

namespace zor {

// Every cell of every row gets a text. A byte that its field does not know shows as "$"
// and its upper-case hex ("$C9"; "R$03" for a throw style; "$A" for one rating nibble;
// "$3205" for an average or ERA word, high byte first). No encoder of the save accepts a
// "$" text, so saving such a cell unedited leaves its bytes as they were.
GridTexts decodeTeamBlock(std::span<const std::uint8_t, kBlockSize> block);

// Reads the block at 1-based `teambase` of the image at `romPath` (opened for reading
// only) and decodes it.
Result<GridTexts> loadTeamTexts(const std::string& romPath, std::int64_t teambase,
                                const ImageOpener& opener = openImageFile);

// The text of the box shown when a team cannot be loaded from the image.
std::string loadFailureMessage(const std::string& romPath, const std::string& reason);

// loadTeamTexts, showing loadFailureMessage (OK only, "ZOR EDITOR") on failure.
std::optional<GridTexts> loadTeam(const std::string& romPath, std::int64_t teambase,
                                  MessageShower& shower, const ImageOpener& opener = openImageFile);

}  // namespace zor
