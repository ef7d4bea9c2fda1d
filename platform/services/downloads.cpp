// Picture downloads on worker threads.
#include "platform/services/downloads.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include <fmt/format.h>

#include "platform/files.h"

namespace {

// Runs each download on its own thread: DownloadPicture starts a worker, Fetch takes the bytes
// from the local folder or through curl and decodes them, and the result is posted back. Failures
// travel as text beside a null picture. Workers use the Downloads object itself, so its destructor
// raises the shared stop flag and joins them all before the members go.
constexpr const char* kUserAgent = "PetalDays";
constexpr long kHttpOk = 200;

// What the curl callbacks share with FetchRemote; it lives on that method's stack until the
// transfer ends.
struct Transfer {
  std::string body;
  size_t maxBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* stopping = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Checked before appending, so the body never exceeds the cap: with a cap of 100 and 90 bytes
  // held, a chunk of 10 fits and one of 11 ends the transfer.
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero return makes curl abort, which lets the destructor cut a running transfer short.
  return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

// A key the local host serves: one plain file name, no path steps.
bool PlainFileName(std::string_view key) {
  // "rose-1.png" passes; "../rose.png" fails on its first character and "a/rose.png" on the slash.
  return !key.empty() && key.front() != '.' && std::ranges::all_of(key, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
  });
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

std::string PercentEncode(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Unsigned, because isalnum is undefined for negative values and a byte from 0x80 up must give
    // two hex digits. "a/b c" becomes "a%2Fb%20c".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += fmt::format("%{:02X}", byte);
    }
  }
  return out;
}

Downloads::Downloads(ServicePoster post, std::optional<LocalImageHost> localHost)
    : post_(std::move(post)), localHost_(std::move(localHost)) {
  // Once per process, however many Downloads objects exist, and before a worker can ask for a curl
  // handle.
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Downloads::~Downloads() {
  // Must precede the joins, or each would wait for its transfer to run its full course.
  stopping_ = true;
  for (Worker& worker : workers_) worker.thread.join();
}

void Downloads::JoinFinished() {
  // Joins only workers that have raised their flag, so the caller hardly waits. The join has to
  // come before the erase, since destroying a joinable thread terminates the program.
  std::erase_if(workers_, [](Worker& worker) {
    if (!worker.finished->load()) return false;
    worker.thread.join();
    return true;
  });
}

void Downloads::DownloadPicture(std::string url, std::function<void(PictureDownload)> onDone) {
  JoinFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // The limits are copied here, so a later SetLimits affects only new downloads and never races
  // with a worker.
  std::thread thread([this, url = std::move(url), limits = limits_, finished,
                      onDone = std::move(onDone)]() mutable {
    auto result = std::make_shared<PictureDownload>(Fetch(url, limits));
    if (!stopping_) post_([onDone = std::move(onDone), result] { onDone(std::move(*result)); });
    // Raised last, after fetching and posting, so JoinFinished finds nothing left but the thread's
    // exit.
    finished->store(true);
  });
  workers_.push_back({std::move(thread), std::move(finished)});
}

PictureDownload Downloads::Fetch(const std::string& url, const DownloadLimits& limits) const {
  // Addresses under the local prefix go to the folder with the prefix cut off, and never fall back
  // to the network.
  std::expected<std::string, Error> body =
      localHost_ && url.starts_with(localHost_->urlPrefix)
          ? FetchLocal(url.substr(localHost_->urlPrefix.size()), limits)
          : FetchRemote(url, limits);
  if (!body) return {nullptr, body.error().message};
  auto picture = DecodePicture(*body, limits.maxSide);
  if (!picture) return {nullptr, fmt::format("{}: {}", url, picture.error().message)};
  return {std::move(*picture), ""};
}

std::expected<std::string, Error> Downloads::FetchLocal(const std::string& key,
                                                        const DownloadLimits& limits) const {
  if (!PlainFileName(key)) return Fail(fmt::format("HTTP 404: no picture {}", key));
  const std::filesystem::path file = localHost_->folder / key;
  std::error_code error;
  // The error_code form doesn't throw; an exception escaping a worker thread would end the
  // program. The size is checked before the file is read into memory.
  const auto size = std::filesystem::file_size(file, error);
  if (error) return Fail(fmt::format("HTTP 404: no picture {}", key));
  if (size > limits.maxBytes)
    return Fail(fmt::format("{}: body larger than {} bytes", key, limits.maxBytes));
  auto text = Files::ReadAll(file);
  if (!text) return Fail(fmt::format("HTTP 404: no picture {}", key));
  return *text;
}

std::expected<std::string, Error> Downloads::FetchRemote(const std::string& url,
                                                         const DownloadLimits& limits) const {
  if (!IsWebAddress(url)) return Fail(fmt::format("not an http or https address: {}", url));
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return Fail("no download handle");
  Transfer transfer{"", limits.maxBytes, false, &stopping_};
  // Starts empty so that the failure message below can tell whether curl wrote a detail or the
  // generic text is needed.
  char error[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are not followed; a 301 ends as a failed status below.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps curl from using signals for timeouts, which don't work well with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.timeoutMs);
  // Refuses a body whose announced length is over the cap; OnBody catches those that announce
  // none.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Curl calls the progress function only when this is off.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  // Tested before the general error, because a stop by OnBody would otherwise be reported as a
  // mere write error.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    return Fail(fmt::format("{}: body larger than {} bytes", url, limits.maxBytes));
  }
  if (code != CURLE_OK) {
    return Fail(fmt::format("{}: {}", url, *error != '\0' ? error : curl_easy_strerror(code)));
  }
  // Curl counts an HTTP error page as a successful transfer, so the status is checked separately.
  if (status != kHttpOk) return Fail(fmt::format("{}: HTTP {}", url, status));
  return std::move(transfer.body);
}
