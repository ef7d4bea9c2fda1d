// The content checker's checks of the feed's posts: four lists in the posters' order, every post
// numbered by its place, short enough for its card, the photo posts exactly those that have a
// photo, each photo packaged, and the posts the game quotes word for word.
#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "platform/formats.h"
#include "platform/resources.h"
#include "state/heroine_name.h"
#include "state/xml_sns_dialouge_data.h"
#include "tools/content_check/content_check.h"

namespace ContentCheck {

namespace {

constexpr std::string_view kFeed = XmlSnsDialougeData::kResource;

// The posters in list order: the code's letter and the number of posts.
struct Poster {
  char letter;
  size_t posts;
};
constexpr std::array<Poster, 4> kPosters{{{'a', 20}, {'b', 20}, {'c', 20}, {'d', 16}}};

// The photo posts and their photos; every other post is a text post.
struct PhotoPost {
  std::string_view code, photo;
};
constexpr std::array<PhotoPost, 11> kPhotoPosts{{{"a_003", "sns_jaehyeon_emblem"},
                                                 {"a_005", "sns_jaehyeon_ramen"},
                                                 {"a_008", "sns_jaehyeon_sky"},
                                                 {"a_010", "sns_jaehyeon_shop"},
                                                 {"a_017", "sns_jaehyeon_plaster"},
                                                 {"a_018", "sns_jaehyeon_rose"},
                                                 {"d_002", "sns_hamin_cat1"},
                                                 {"d_008", "sns_hamin_cat2"},
                                                 {"d_010", "sns_hamin_rose"},
                                                 {"d_014", "sns_hamin_cake"},
                                                 {"d_016", "sns_hamin_cat3"}}};

// The posts the game's first design gives word for word.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kFixedPosts{{
    {"a_001", "친척누나가 또 일 부름..아놔 ㄱㅡ"},
    {"a_003", "나 오늘 와펜 귀여움"},
    {"b_019", "손님이 원하면 어떤 꽃이든 가져오는 꽃냥이 점주, 서준입니다~"},
    {"d_002", "출근 길에 고양이. 세상의 모든 고양이는 귀여워."},
}};

// A post's card holds three lines of about sixteen characters.
constexpr int kPostLimit = 48;
constexpr size_t kMostLineBreaks = 2;

void Add(std::vector<Finding>& findings, std::string message) {
  findings.push_back({std::string(kFeed), std::move(message)});
}

std::string_view PhotoOf(std::string_view code) {
  for (const PhotoPost& p : kPhotoPosts) {
    if (p.code == code) return p.photo;
  }
  return {};
}

void CheckPost(const Resources& resources, const SnsDialougeData& post, size_t list, size_t i,
               std::vector<Finding>& findings) {
  const std::string code = fmt::format("{}_{:03}", kPosters[list].letter, i + 1);
  if (post.Code != code) {
    Add(findings,
        fmt::format("list {} post {} has code \"{}\", expected \"{}\"", list, i, post.Code, code));
  }
  if (post.Dialouge.empty()) Add(findings, fmt::format("{} has no text", code));
  if (const int length = CharacterCount(post.Dialouge); length > kPostLimit) {
    Add(findings, fmt::format("{} has {} characters, more than the {} its card holds", code, length,
                              kPostLimit));
  }
  if (std::ranges::count(post.Dialouge, '\n') > static_cast<long>(kMostLineBreaks)) {
    Add(findings, fmt::format("{} has more than {} line breaks", code, kMostLineBreaks));
  }
  // The feed shows posts as written: the heroine's default name would stay for a renamed heroine.
  if (post.Dialouge.find(heroine::kScriptName) != std::string::npos) {
    Add(findings, fmt::format("{} names the heroine \"{}\"", code, heroine::kScriptName));
  }
  if (const std::string_view photo = PhotoOf(code); post.PhotoCode != photo) {
    Add(findings, photo.empty() ? fmt::format("{} is a text post but has the photo \"{}\"", code,
                                              post.PhotoCode)
                                : fmt::format("{} must show the photo \"{}\", not \"{}\"", code,
                                              photo, post.PhotoCode));
  }
  if (!post.PhotoCode.empty() && !resources.SpritePath(post.PhotoCode)) {
    Add(findings, fmt::format("{}'s photo \"{}\" has no file in sprites/", code, post.PhotoCode));
  }
}

}  // namespace

void CheckFeed(const Resources& resources, std::vector<Finding>& findings) {
  SnsDialougeLists lists;
  if (auto read = XmlSnsDialougeData::Read(resources, lists); !read) {
    Add(findings, read.error().message);
    return;
  }
  if (lists.size() != kPosters.size()) {
    Add(findings, fmt::format("{} lists, expected {}", lists.size(), kPosters.size()));
  }
  for (size_t list = 0; list < lists.size() && list < kPosters.size(); ++list) {
    if (lists[list].size() != kPosters[list].posts) {
      Add(findings, fmt::format("list {} has {} posts, expected {}", list, lists[list].size(),
                                kPosters[list].posts));
    }
    for (size_t i = 0; i < lists[list].size(); ++i) {
      CheckPost(resources, lists[list][i], list, i, findings);
    }
  }
  for (const auto& [code, text] : kFixedPosts) {
    const size_t list = static_cast<size_t>(code[0] - 'a');
    const size_t i = static_cast<size_t>(std::stoi(std::string(code.substr(2)))) - 1;
    if (list < lists.size() && i < lists[list].size() && lists[list][i].Dialouge != text) {
      Add(findings, fmt::format("{} must read \"{}\"", code, text));
    }
  }
}

}  // namespace ContentCheck
