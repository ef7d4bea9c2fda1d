// The rewards of watched videos.
#include "online/ad_rewards.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/random.h"
#include "schedule/resume_manager.h"
#include "schedule/schedule_doing_manager.h"
#include "state/data_controller.h"
#include "state/money_gift.h"
#include "story/phone_manager.h"

namespace ad_rewards {

namespace {

// The premium currency as one checked change of the cloud row: refused until the row has
// loaded, and nothing changes when the service does not take it.
bool PayCash(DataController& data) {
  PaidValues next = data.GetPaidValues();
  next.cash += kCashReward;
  return data.PaidValuesReady() && data.ChangePaidValues(next);
}

}  // namespace

const char* Pay(std::string_view name, std::span<const NamedReward> table,
                const AdRewardTargets& to) {
  auto found = std::ranges::find(table, name, &NamedReward::name);
  if (found == table.end()) {
    Log::Infof("보상이 없는 광고입니다: {}", name);
    return "";
  }
  switch (found->reward) {
    case Reward::kCash:
      if (to.dataC == nullptr || !PayCash(*to.dataC)) {
        Log::Warn("광고 보상 플로르를 클라우드 행에 넣지 못했습니다");
        return "";
      }
      return "플로르 10";
    case Reward::kRandomMoney:
      if (to.dataC == nullptr || to.random == nullptr) return "";
      to.dataC->AddMoney(money_gift::ForDraw(to.random->Range(0, money_gift::kDraws)));
      return "골드";
    case Reward::kSnsRefresh:
      if (to.phoneM == nullptr) return "";
      to.phoneM->ClearSnsWindow();
      return "피드 새로 고침";
    case Reward::kResume:
      if (to.resumeM == nullptr) return "";
      to.resumeM->SubResumeTimerTime(kResumeHours);
      to.resumeM->OnClickResumeTimerCloseButton();
      return "이력서 대기 시간";
    case Reward::kSkip:
      if (to.scheDoingM == nullptr) return "";
      to.scheDoingM->SetSkipTimerGoalTime(kSkipMinutes);
      to.scheDoingM->OnClickBuyAdsSkipButton();
      return "스킵 타이머";
  }
  return "";
}

}  // namespace ad_rewards
