// The social feed's posts ("SnsDialougeData"): one list per character who posts, in the order
// 재현, 서준, 도윤, 하민; a post has its code, its text and, for a photo post, its photo's code.
#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/error.h"

class Resources;

// One post: "a_001" (the poster's letter, an underscore, its number in the list from 001), its
// text (line breaks kept) and the photo's code, empty for a text post.
struct SnsDialougeData {
  std::string Code;
  std::string Dialouge;
  std::string PhotoCode;
};

using SnsDialougeLists = std::vector<std::vector<SnsDialougeData>>;

namespace XmlSnsDialougeData {

inline constexpr std::string_view kResource = "SnsDialougeData";
inline constexpr std::string_view kRoot = "SNSDIALOUGEDATA";

std::expected<SnsDialougeData, Error> ReadRow(pugi::xml_node node);
// Appends one list per block of the packaged table to `lists`; a failure keeps the lists read
// before it.
std::expected<void, Error> Read(const Resources& resources, SnsDialougeLists& lists);

}  // namespace XmlSnsDialougeData
