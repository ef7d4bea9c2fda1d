// The check of a scene's links: every link field a component declares (DeclareLinks) is set
// once the scene's linkers have run, or is declared optional with the reason it may stay unset.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Scene;

// What one component declares: its link fields by name, as they are now.
class LinkList {
 public:
  struct Link {
    std::string_view field;
    const void* link;
  };
  void Required(std::initializer_list<Link> links) {
    for (const Link& l : links) {
      if (l.link == nullptr) unset_.emplace_back(l.field);
    }
  }
  template <class T, size_t N>
  void Required(std::string_view field, const std::array<T*, N>& links) {
    for (size_t i = 0; i < N; ++i) {
      if (links[i] == nullptr) unset_.push_back(std::string(field) + "[" + std::to_string(i) + "]");
    }
  }
  // A link that may stay unset, and why (what it waits for): nothing is checked.
  template <class T>
  void Optional(std::string_view /*field*/, const T* /*link*/, std::string_view /*reason*/) {}

  const std::vector<std::string>& unset() const { return unset_; }

 private:
  std::vector<std::string> unset_;
};

// One line per required link left unset, in tree order: "ScheduleDoingManager
// (Managers/ScheduleDoingManager): backMainButton is not set". Empty when every link is set.
std::vector<std::string> UnsetLinks(const Scene& scene);
