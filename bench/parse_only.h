// The start-up baseline: every packaged table and every save of a first start read and parsed,
// and nothing else (no scene, no store, no font). Start-up is measured against it, in the same
// run, in process (bench_startup) and as a whole process (bench_parse_only).
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <pugixml.hpp>

#include "platform/cipher.h"

namespace parse_only {

inline std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parses a document; a save's root holds the Base64 of its ciphered inner XML, which is
// deciphered and parsed too. Returns the documents parsed.
inline size_t ParseDocument(const std::string& text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return 0;
  const pugi::xml_node root = document.document_element();
  if (root.first_child().type() != pugi::node_pcdata) return 1;
  auto inner = Cipher::DecryptFromBase64(root.child_value(), Cipher::SaveKey());
  pugi::xml_document plain;
  return inner && plain.load_buffer(inner->data(), inner->size()) ? 2 : 1;
}

// Every XML file below the packaged text folder, and the XML saves in a first start's folder.
inline size_t ParseAll(const std::filesystem::path& textFolder,
                       const std::filesystem::path& savesFolder) {
  size_t documents = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(textFolder))
    if (entry.path().extension() == ".xml") documents += ParseDocument(ReadWhole(entry.path()));
  for (const auto& entry : std::filesystem::directory_iterator(savesFolder))
    if (entry.path().extension() == ".xml") documents += ParseDocument(ReadWhole(entry.path()));
  return documents;
}

}  // namespace parse_only
