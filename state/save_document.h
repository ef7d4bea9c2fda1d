// The ciphered save document: every save file but the room file is one root element whose only
// content is the Base64 text of the enciphered plain inner XML. Ciphering happens in memory,
// a save is one atomic write, reading never writes, and an unreadable file is moved aside.
#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/error.h"
#include "platform/files.h"

class Platform;

// The save cipher: AES-256-ECB with PKCS7 padding under the build's save key, as Base64 text.
struct DataEncryptDecrypt {
  // The Base64 text of the cipher of the UTF-8 bytes of `toEncrypt`.
  static std::expected<std::string, Error> encryData(std::string_view toEncrypt);
  // `toDecrypt` decoded and deciphered; a failure for bad Base64, length or padding.
  static std::expected<std::string, Error> Decrypt(std::string_view toDecrypt);
};

// Where a save file lives and where it comes from on a first start.
struct SaveFile {
  std::string fileName;  // "PlayerStatuseData.xml", inside the data folder
  std::string seedName;  // packaged text resource, e.g. "playerStatusData"
  std::string rootName;  // expected root element, e.g. "PLAYERSTATUS"
  bool ciphered = true;  // false only for the plain room file
};

// Which source a loaded document came from.
enum class SaveSource { kFile, kSeed };

// How a seed is written out when its file was missing or unreadable: a start that finds it lost
// writes it out again, so it need only survive a kill (no sync on a first start).
inline constexpr Files::Durability kSeedWriteOut = Files::Durability::kKill;

namespace SaveDocument {

using Document = std::unique_ptr<pugi::xml_document>;
// Reads a class's layout below the (already checked) root; a failure makes the source unreadable.
using LayoutReader = std::function<std::expected<void, Error>(pugi::xml_node root)>;

// The path rule: the file name inside the data folder.
std::filesystem::path PathFor(const Platform& platform, std::string_view fileName);

// Parses plain XML text and checks the root name.
std::expected<Document, Error> ParsePlain(std::string_view text, std::string_view rootName);

// Reads a ciphered save file into a document of the plain inner XML under its root. Never writes.
std::expected<Document, Error> ReadCiphered(const std::filesystem::path& path,
                                            std::string_view rootName);

// Reads a plain save file (the room file) and checks the root name. Never writes.
std::expected<Document, Error> ReadPlainFile(const std::filesystem::path& path,
                                             std::string_view rootName);

// Parses the packaged seed resource of `saveFile` (plain XML) and checks the root name.
std::expected<Document, Error> ReadSeed(const Platform& platform, const SaveFile& saveFile);

// The root's children serialised without indentation: the plain text that gets enciphered.
std::string InnerXml(const pugi::xml_document& document);
// One of them, as it stands in that text.
std::string ElementXml(pugi::xml_node element);

// The file's whole on-disk text for a root name and plain inner XML: "<ROOT>base64</ROOT>".
std::expected<std::string, Error> CipheredText(std::string_view rootName,
                                               std::string_view innerXml);

// Writes `document` (root with plain children) ciphered, in one atomic write.
std::expected<void, Error> WriteCiphered(
    const std::filesystem::path& path, const pugi::xml_document& document,
    Files::Durability durability = Files::Durability::kPowerLoss);

// Writes a ciphered file from its root name and plain inner XML, in one atomic write.
std::expected<void, Error> WriteCipheredInner(
    const std::filesystem::path& path, std::string_view rootName, std::string_view innerXml,
    Files::Durability durability = Files::Durability::kPowerLoss);

// Writes `document` as a plain XML file (the room file), in one atomic write.
std::expected<void, Error> WritePlain(const std::filesystem::path& path,
                                      const pugi::xml_document& document);

// Moves an unreadable file aside as NAME.unreadable-yyyyMMddHHmmss and logs why; returns the new
// path.
std::expected<std::filesystem::path, Error> SetAside(Platform& platform,
                                                     const std::filesystem::path& path,
                                                     std::string_view reason);

// The file-or-seed rule: when the file exists, read it (ciphered or plain by `saveFile`) and hand
// its root to `readLayout`; if either fails, the file is set aside and logged, and the seed is
// read instead. Returns where the layout came from (the caller writes the seed out if its rule
// says so), or a failure when the seed itself cannot be read. `readLayout` must start from empty
// lists each time it is called (it may be called for the file and then for the seed).
std::expected<SaveSource, Error> LoadFileOrSeed(Platform& platform, const SaveFile& saveFile,
                                                const LayoutReader& readLayout);

}  // namespace SaveDocument
