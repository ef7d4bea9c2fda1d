// PhoneManager's section of the commit record: the contact order, the call counts, the week's
// refresh count and the drawn feed with its marks; read back at Continue; and the stores that
// follow it (the run's settings keys, "PlayerSnsData.xml").
#include <type_traits>

#include "platform/log.h"
#include "platform/settings.h"
#include "state/player_live_data.h"
#include "state/xml_fields.h"
#include "story/phone_manager.h"

namespace {

constexpr const char* kOrderKey = "FeelingOrder";
constexpr const char* kPostsElement = "POSTS";
constexpr std::array<const char*, phone::kCharacterCount> kCallCountKeys{
    "CallCount0", "CallCount1", "CallCount2", "CallCount3", "CallCount4", "CallCount5"};
constexpr std::array<const char*, phone::kCharacterCount> kCallReceiveCountKeys{
    "CallReceiveCount0", "CallReceiveCount1", "CallReceiveCount2",
    "CallReceiveCount3", "CallReceiveCount4", "CallReceiveCount5"};
constexpr const char* kRefreshCountKey = "SnsRefreshCount";
// A character has at most this many events (regular, season, endings): no call count above it.
constexpr int kMaxEvents = 21;
constexpr int kMaxRefreshes = 999;

// The phone's counts by their settings key (the section's attribute of the same name), with the
// range a run can reach and the value before anything was stored.
template <class Self>
auto CountFields(Self& self) {
  using Int = std::conditional_t<std::is_const_v<Self>, const int, int>;
  struct Field {
    const char* key;
    Int* value;
    int lo, hi, fallback;
  };
  std::vector<Field> fields;
  for (size_t i = 0; i < kCallCountKeys.size(); ++i) {
    fields.push_back(
        {kCallCountKeys[i], &self.callCount[i], 0, kMaxEvents, PhoneManager::kFirstCallCount});
  }
  for (size_t i = 0; i < kCallReceiveCountKeys.size(); ++i) {
    fields.push_back(
        {kCallReceiveCountKeys[i], &self.callReceiveCount[i], 0, phone::kReceiveBands, 0});
  }
  fields.push_back({kRefreshCountKey, &self.snsRefreshCount, 0, kMaxRefreshes, 0});
  return fields;
}

}  // namespace

void PhoneManager::SaveLiveSection(pugi::xml_node section) const {
  XmlFields::AddText(section, kOrderKey, feelingOrder);
  for (const auto& field : CountFields(*this)) XmlFields::AddInt(section, field.key, *field.value);
  pugi::xml_node posts = section.append_child(kPostsElement);
  for (const PlayerSnsData& post : playerSnsDataList) {
    pugi::xml_node item = posts.append_child("item");
    XmlFields::AddText(item, "CODE", post.Code);
    XmlFields::AddInt(item, "ISSHARE", post.isShare);
    XmlFields::AddInt(item, "ISMIND", post.isMind);
  }
}

bool PhoneManager::RestoreLiveSection() {
  std::optional<pugi::xml_node> section =
      liveData != nullptr ? liveData->Restore(kLiveSection) : std::nullopt;
  if (!section) return false;
  std::vector<int> counts;
  for (const auto& field : CountFields(*this)) {
    auto value = XmlFields::IntIn(*section, field.key, field.lo, field.hi);
    if (!value) {
      Log::Warnf("the phone's record is unreadable ({}); taking the settings",
                 value.error().message);
      return false;
    }
    counts.push_back(*value);
  }
  std::vector<PlayerSnsData> posts;
  if (auto read = XmlPlayerSnsData::ReadPosts(section->child(kPostsElement), posts); !read) {
    Log::Warnf("the feed's record is unreadable ({}); taking the feed file", read.error().message);
    return false;
  }
  size_t next = 0;
  for (const auto& field : CountFields(*this)) *field.value = counts[next++];
  SetContactOrder(XmlFields::Text(*section, kOrderKey));
  playerSnsDataList = std::move(posts);
  return true;
}

void PhoneManager::InitCallWindowData() {
  SetContactOrder(settings().GetString(kOrderKey, std::string(phone::kNoContactOrder)));
  Log::Infof("feelingOrder = {}", feelingOrder);
  for (const auto& field : CountFields(*this)) {
    *field.value = XmlFields::InRange(settings().GetInt(field.key, field.fallback), field.lo,
                                      field.hi, field.key);
  }
}

// The settings keys mirror the section; the feed file is written only when it holds other posts
// or marks than the section, so a restart leaves it as it was.
void PhoneManager::DeriveLiveSection(pugi::xml_node section) {
  settings().SetString(kOrderKey, XmlFields::Text(section, kOrderKey));
  for (const auto& field : CountFields(*this)) {
    settings().SetInt(field.key, section.attribute(field.key).as_int(field.fallback));
  }
  std::vector<PlayerSnsData> posts;
  if (auto read = XmlPlayerSnsData::ReadPosts(section.child(kPostsElement), posts); !read) {
    Log::Warnf("the feed file cannot follow an unreadable record ({})", read.error().message);
    return;
  }
  if (xmlPlayerSnsData == nullptr || posts == xmlPlayerSnsData->GetData2()) return;
  if (auto saved = xmlPlayerSnsData->SaveData2(posts); !saved) {
    Log::Errorf("{} not written: {}", XmlPlayerSnsData::kFile, saved.error().message);
  }
}
