// A resource folder and a data folder for the content readers' tests, and a bare scene on them
// in which a reader component can be created and awoken the way the game's scene does it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "tests/support/temp_folder.h"

struct ContentFolders {
  TempFolder data;
  TempFolder resources;
  // Writes the text resource NAME.xml.
  void Put(std::string_view name, std::string_view xml) const;
  Resources Packaged() const { return Resources(resources.path()); }
  std::filesystem::path File(std::string_view name) const { return data.path() / name; }
};

// One start of the game on the folders: create components with Add, then Awake().
struct ContentRun {
  Platform platform;
  Scene scene;
  explicit ContentRun(const ContentFolders& folders);
  template <class T>
  T* Add() {
    return scene.Create(std::string(typeid(T).name()))->AddComponent<T>();
  }
  void Awake() { scene.AwakeAll(); }
};
