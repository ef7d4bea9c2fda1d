// The check of a scene's links.
#include "platform/links.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <fmt/format.h>

#include "platform/object.h"
#include "platform/scene.h"

namespace {

// The component's class as written in the source ("ScheduleDoingManager").
std::string ClassName(const Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, so the pointer frees it with std::free, not
  // delete.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  // When demangling fails, the raw type name still identifies the class.
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

void Check(const GameObject& object, std::vector<std::string>& lines) {
  for (const auto& component : object.components()) {
    // A fresh list for each component, so its unset fields are reported under its own class and
    // path.
    LinkList links;
    component->DeclareLinks(links);
    for (const std::string& field : links.unset()) {
      lines.push_back(
          fmt::format("{} ({}): {} is not set", ClassName(*component), object.Path(), field));
    }
  }
  // Recursing after the object's own components gives tree order; inactive objects are checked
  // too.
  for (size_t i = 0; i < object.childCount(); ++i) Check(*object.GetChild(i), lines);
}

}  // namespace

std::vector<std::string> UnsetLinks(const Scene& scene) {
  std::vector<std::string> lines;
  Check(*scene.root(), lines);
  return lines;
}
