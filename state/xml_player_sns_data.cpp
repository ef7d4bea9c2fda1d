// Loading and saving the social feed's state.
#include "state/xml_player_sns_data.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "state/content_table.h"
#include "state/save_document.h"
#include "state/xml_fields.h"

namespace {

// Keeps the feed's posts as one flat list, loaded at start and written out whole on each save.
// ReadPosts runs ReadPost over the rows, where a bad mark is a failure but a missing code is read
// as "". Awake fills the list from the file or the seed and writes only in the seed case, to
// create the file; SaveData2 writes on every call.
std::expected<PlayerSnsData, Error> ReadPost(pugi::xml_node node) {
  auto share = ContentTable::Int(node, "ISSHARE");
  if (!share) return std::unexpected(share.error());
  auto mind = ContentTable::Int(node, "ISMIND");
  if (!mind) return std::unexpected(mind.error());
  return PlayerSnsData{XmlFields::Text(node, "CODE"), *share, *mind};
}

}  // namespace

std::expected<void, Error> XmlPlayerSnsData::ReadPosts(pugi::xml_node root,
                                                       std::vector<PlayerSnsData>& out) {
  auto posts = ContentTable::ReadRows<PlayerSnsData>(root, ReadPost);
  if (!posts) return std::unexpected(posts.error());
  // Replaces the target instead of appending, and only once the rows were read, so a failure
  // leaves the old posts in place.
  out = std::move(*posts);
  return {};
}

std::expected<void, Error> XmlPlayerSnsData::Write2Pro(const std::vector<PlayerSnsData>& input,
                                                       const std::filesystem::path& path,
                                                       Files::Durability durability) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(std::string(kRoot).c_str());
  for (const PlayerSnsData& post : input) {
    pugi::xml_node node = root.append_child("item");
    XmlFields::AddText(node, "CODE", post.Code);
    XmlFields::AddInt(node, "ISSHARE", post.isShare);
    XmlFields::AddInt(node, "ISMIND", post.isMind);
  }
  return SaveDocument::WriteCiphered(path, document, durability);
}

void XmlPlayerSnsData::Awake() {
  Platform& platform = scene().platform();
  // Set before loading because the seed case below writes to this path.
  xmlPath2 = SaveDocument::PathFor(platform, kFile);
  const SaveFile saveFile{std::string(kFile), std::string(kSeed), std::string(kRoot), true};
  auto source = SaveDocument::LoadFileOrSeed(platform, saveFile, [this](pugi::xml_node root) {
    return ReadPosts(root, playerSnsDataLIst);
  });
  if (!source) {
    Log::Errorf("feed file not loaded: {}", source.error().message);
    return;
  }
  if (*source == SaveSource::kSeed) {
    // A failed write is only logged: the posts from the seed are already in memory and stay
    // usable.
    if (auto written = Write2Pro(playerSnsDataLIst, xmlPath2, kSeedWriteOut); !written) {
      Log::Errorf("{} not written: {}", kFile, written.error().message);
    }
  }
}

std::expected<void, Error> XmlPlayerSnsData::SaveData2(
    const std::vector<PlayerSnsData>& inputData) {
  // A caller may edit the list through GetData2 and pass that same list back; the address check
  // then skips a needless self-copy.
  if (&inputData != &playerSnsDataLIst) playerSnsDataLIst = inputData;
  return Write2Pro(playerSnsDataLIst, xmlPath2);
}
