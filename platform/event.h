// An ordered list of handlers, like a button's click event: Invoke runs them all in the order
// they were added. Handlers added or removed while it runs take effect from the next Invoke.
#pragma once

#include <functional>
#include <vector>

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllListeners() { handlers_.clear(); }
  size_t Count() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Handler> snapshot = handlers_;
    for (const Handler& handler : snapshot) handler(args...);
  }

 private:
  std::vector<Handler> handlers_;
};
