// Picture downloads against the test's own HTTP server: a picture arrives decoded on the main
// thread's queue; every way a download goes wrong ends in one result with a reason, never in a
// hang, and only http and https addresses are fetched.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/services/downloads.h"
#include "tests/support/picture_server.h"
#include "tests/support/temp_folder.h"

namespace {

// Fetches pictures through Downloads, from a PictureServer and from a folder reached under
// kLocalPrefix. Finished downloads put callbacks on a mutex-guarded queue, and Results drains it
// on the test's own thread until the expected number has come or kPatience runs out. The tests
// then compare picture sizes and error reasons, and check that a callback waits for the queue to
// be drained.
constexpr const char* kLocalPrefix = "http://images.petaldays.invalid/";
// How long a test waits at most for results that come within a timeout of a fraction of this.
constexpr auto kPatience = std::chrono::seconds(20);

class DownloadsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  PictureServer server{64 * 1024};
  std::mutex mutex;
  std::vector<std::function<void()>> queue;
  // Declared last so that it is destroyed first: its lambda locks mutex and fills queue, which
  // must outlive it.
  Downloads downloads{[this](std::function<void()> work) {
                        std::lock_guard lock(mutex);
                        queue.push_back(std::move(work));
                      },
                      LocalImageHost{kLocalPrefix, folder.path()}};

  // The first limit is the 32768 bytes quoted in the huge.png reason below.
  DownloadsTest() { downloads.SetLimits({32 * 1024, 400, 512}); }

  // Runs the queued callbacks, as frames do, until `count` results have come.
  std::vector<PictureDownload> Results(const std::vector<std::string>& urls) {
    // Sized up front so that each callback writes slot i, whatever order the downloads finish in.
    std::vector<PictureDownload> results(urls.size());
    size_t done = 0;
    for (size_t i = 0; i < urls.size(); ++i) {
      downloads.DownloadPicture(urls[i], [&results, &done, i](PictureDownload result) {
        results[i] = std::move(result);
        ++done;
      });
    }
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (done < urls.size() && std::chrono::steady_clock::now() < until) {
      std::vector<std::function<void()>> work;
      {
        std::lock_guard lock(mutex);
        // Swapped out under the lock but run after it is released, so a callback that queues more
        // work does not lock the mutex twice.
        work.swap(queue);
      }
      for (auto& w : work) w();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Past the deadline a missing result becomes a test failure instead of an endless wait.
    EXPECT_EQ(done, urls.size()) << "a download never ended";
    return results;
  }
};

TEST_F(DownloadsTest, PicturesArriveDecodedAtTheirOwnSize) {
  ASSERT_TRUE(Files::WriteAtomic(folder.path() / "local.svg", FlowerSvg()));
  auto results = Results({server.host() + "flower.svg", server.host() + "flower.png",
                          std::string(kLocalPrefix) + "local.svg"});
  const std::pair<int, int> sizes[] = {{60, 40}, {8, 6}, {60, 40}};
  for (size_t i = 0; i < results.size(); ++i) {
    // Asserted, not expected, because the next lines dereference the picture.
    ASSERT_NE(results[i].picture, nullptr) << i << ": " << results[i].error;
    EXPECT_EQ(results[i].picture->w, sizes[i].first);
    EXPECT_EQ(results[i].picture->h, sizes[i].second);
  }
}

TEST_F(DownloadsTest, EveryFailureEndsWithAReasonAndNoPicture) {
  struct Case {
    std::string url;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {server.host() + "missing.png", "HTTP 404"},
      {server.host() + "slow.png", "timed out"},
      {server.host() + "text.png", "not a picture"},
      {server.host() + "huge.png", "body larger than 32768 bytes"},
      {server.host() + "wide.png", "picture too large: 100000x10"},
      {"file:///etc/passwd", "not an http or https address"},
      {"ftp://127.0.0.1/flower.png", "not an http or https address"},
      {std::string(kLocalPrefix) + "..%2Fsecret", "HTTP 404"},
      {std::string(kLocalPrefix) + "absent.svg", "HTTP 404"},
  };
  std::vector<std::string> urls;
  for (const Case& c : cases) urls.push_back(c.url);
  auto results = Results(urls);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(results[i].picture, nullptr) << cases[i].url;
    // A substring match, so the error may say more than the listed reason.
    EXPECT_NE(results[i].error.find(cases[i].reason), std::string::npos)
        << cases[i].url << ": " << results[i].error;
  }
}

TEST_F(DownloadsTest, ResultsComeOnlyThroughTheQueue) {
  bool called = false;
  downloads.DownloadPicture(server.host() + "flower.svg", [&](PictureDownload) { called = true; });
  // Gives the download time to finish; nobody drains the queue here, so its callback must still be
  // waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(called);
}

TEST(PercentEncode, KeysCannotChangeThePathOrQuery) {
  EXPECT_EQ(PercentEncode("event_01.svg"), "event_01.svg");
  // The dots stay but the slash becomes %2F, so "../a" remains one path segment; ?, = and #
  // likewise lose their meaning in an address.
  EXPECT_EQ(PercentEncode("../a?b=1#c d"), "..%2Fa%3Fb%3D1%23c%20d");
  // Each UTF-8 byte is encoded by itself: this one character is the three bytes EA BD 83.
  EXPECT_EQ(PercentEncode("꽃"), "%EA%BD%83");
}

}  // namespace
