// The ciphered save document: in-memory ciphering, atomic writes, unreadable files set aside.
#include "state/save_document.h"

#include <fmt/format.h>

#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "state/xml_fields.h"

// Encrypts under the save key and returns Base64, so the result can stand as the text of one XML
// element. Decrypt reverses it with the same key, so the two must change together.
std::expected<std::string, Error> DataEncryptDecrypt::encryData(std::string_view toEncrypt) {
  return Cipher::EncryptToBase64(toEncrypt, Cipher::SaveKey());
}

std::expected<std::string, Error> DataEncryptDecrypt::Decrypt(std::string_view toDecrypt) {
  return Cipher::DecryptFromBase64(toDecrypt, Cipher::SaveKey());
}

namespace SaveDocument {

namespace {

// Gathers pugixml's output in memory. The library may hand over one document in several chunks, so
// write appends to the text instead of replacing it.
struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
};

// Counts elements only; text and comments under the node do not make it true.
bool HasElementChild(pugi::xml_node node) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) return true;
  }
  return false;
}

// Prints the whole document, declaration included, without indentation or line breaks.
std::string Serialise(const pugi::xml_document& document) {
  StringWriter writer;
  document.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return writer.text;
}

}  // namespace

std::filesystem::path PathFor(const Platform& platform, std::string_view fileName) {
  return platform.dataFolder / std::string(fileName);
}

// Fails on malformed XML and also when XmlFields::Root rejects the root for rootName. load_buffer
// copies its input, so the text need not outlive the call.
std::expected<Document, Error> ParsePlain(std::string_view text, std::string_view rootName) {
  auto document = std::make_unique<pugi::xml_document>();
  pugi::xml_parse_result parsed =
      document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) return Fail(fmt::format("not well-formed XML: {}", parsed.description()));
  if (auto root = XmlFields::Root(*document, rootName); !root) return std::unexpected(root.error());
  return document;
}

// Parses twice: first the outer file, whose root holds only cipher text, then the deciphered
// fragment beneath a fresh root of the same name. The result has the shape of a plain document, so
// one layout reader serves saves and seeds alike.
std::expected<Document, Error> ReadCiphered(const std::filesystem::path& path,
                                            std::string_view rootName) {
  auto text = Files::ReadAll(path);
  if (!text) return std::unexpected(text.error());
  auto outer = ParsePlain(*text, rootName);
  if (!outer) return std::unexpected(outer.error());
  pugi::xml_node outerRoot = (*outer)->document_element();
  // child_value below sees only text, so elements have to be caught here to be reported for what
  // they are.
  if (HasElementChild(outerRoot)) return Fail("plain elements where the cipher text belongs");
  auto inner = DataEncryptDecrypt::Decrypt(outerRoot.child_value());
  if (!inner) return Fail(fmt::format("cipher text refused: {}", inner.error().message));

  auto document = std::make_unique<pugi::xml_document>();
  pugi::xml_node root = document->append_child(std::string(rootName).c_str());
  // Empty content is a valid save whose root had no children; the new root simply stays childless.
  if (!inner->empty()) {
    // Parsing as a fragment under root allows several siblings, such as "<SET/><SET/>", which have
    // no single top element.
    pugi::xml_parse_result parsed =
        root.append_buffer(inner->data(), inner->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
      return Fail(fmt::format("deciphered content is not XML: {}", parsed.description()));
    }
  }
  return document;
}

std::expected<Document, Error> ReadPlainFile(const std::filesystem::path& path,
                                             std::string_view rootName) {
  auto text = Files::ReadAll(path);
  if (!text) return std::unexpected(text.error());
  return ParsePlain(*text, rootName);
}

// Seeds are parsed as plain XML even when the save file itself is ciphered.
std::expected<Document, Error> ReadSeed(const Platform& platform, const SaveFile& saveFile) {
  auto text = platform.resources.Text(saveFile.seedName);
  if (!text) return std::unexpected(text.error());
  return ParsePlain(*text, saveFile.rootName);
}

// Joins the root's children in order and leaves out the root tag with its attributes. ReadCiphered
// rebuilds the root from its name alone, so data kept in root attributes would not survive a
// ciphered round trip.
std::string InnerXml(const pugi::xml_document& document) {
  std::string text;
  for (pugi::xml_node child : document.document_element().children()) text += ElementXml(child);
  return text;
}

std::string ElementXml(pugi::xml_node element) {
  StringWriter writer;
  element.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  // A member is not moved implicitly on return; without std::move the text would be copied.
  return std::move(writer.text);
}

std::expected<std::string, Error> CipheredText(std::string_view rootName,
                                               std::string_view innerXml) {
  auto cipher = DataEncryptDecrypt::encryData(innerXml);
  if (!cipher) return std::unexpected(cipher.error());
  // What the XML writer makes of a root holding Base64, which has nothing to escape, written
  // straight: the saved run is written at every step.
  constexpr std::string_view kDeclaration = "<?xml version=\"1.0\"?>";
  std::string text;
  // The 5 covers the brackets and slash of "<", ">", "</" and ">". For PLAYERLIVEDATA that makes
  // 21 + 2 * 14 + 5 = 54 bytes besides the cipher text.
  text.reserve(kDeclaration.size() + 2 * rootName.size() + cipher->size() + 5);
  text.append(kDeclaration).append("<").append(rootName).append(">");
  text.append(*cipher).append("</").append(rootName).append(">");
  return text;
}

// Ciphering comes first, so if it fails the file on disk is not touched.
std::expected<void, Error> WriteCipheredInner(const std::filesystem::path& path,
                                              std::string_view rootName, std::string_view innerXml,
                                              Files::Durability durability) {
  auto text = CipheredText(rootName, innerXml);
  if (!text) return std::unexpected(text.error());
  return Files::WriteAtomic(path, *text, durability);
}

std::expected<void, Error> WriteCiphered(const std::filesystem::path& path,
                                         const pugi::xml_document& document,
                                         Files::Durability durability) {
  return WriteCipheredInner(path, document.document_element().name(), InnerXml(document),
                            durability);
}

std::expected<void, Error> WritePlain(const std::filesystem::path& path,
                                      const pugi::xml_document& document) {
  return Files::WriteAtomic(path, Serialise(document));
}

// When the move fails, the file stays in place, nothing is noted on the platform and the error is
// returned.
std::expected<std::filesystem::path, Error> SetAside(Platform& platform,
                                                     const std::filesystem::path& path,
                                                     std::string_view reason) {
  auto moved = Files::MoveAside(path, platform.clock.Now());
  if (!moved) {
    Log::Errorf("{} is unreadable ({}) and could not be moved aside: {}", path.filename().string(),
                reason, moved.error().message);
    return moved;
  }
  Log::Warnf("{} is unreadable ({}); kept as {}, going on from the seed", path.filename().string(),
             reason, moved->filename().string());
  platform.NoteSetAside(*moved);
  return moved;
}

// An existing file that fails at any stage, reading or layout, is set aside before the seed is
// used, so a later write to the same path does not replace it. readLayout can therefore run twice
// and should leave nothing behind from a failed first pass; RoundsFile::ReadRounds fills a local
// list and assigns it only at the end.
std::expected<SaveSource, Error> LoadFileOrSeed(Platform& platform, const SaveFile& saveFile,
                                                const LayoutReader& readLayout) {
  std::filesystem::path path = PathFor(platform, saveFile.fileName);
  if (Files::Exists(path)) {
    auto document = saveFile.ciphered ? ReadCiphered(path, saveFile.rootName)
                                      : ReadPlainFile(path, saveFile.rootName);
    // Folds a read error and a layout error into one result, so both take the same way out below.
    // The document dies with this block, so readLayout must copy what it needs and keep no nodes.
    std::expected<void, Error> read =
        document ? readLayout((*document)->document_element())
                 : std::expected<void, Error>(std::unexpect, document.error());
    if (read) return SaveSource::kFile;
    (void)SetAside(platform, path, read.error().message);
  }
  auto seed = ReadSeed(platform, saveFile);
  if (!seed) return Fail(fmt::format("seed {}: {}", saveFile.seedName, seed.error().message));
  // There is nothing further to fall back on, so a seed the layout refuses is an error for the
  // caller.
  if (auto read = readLayout((*seed)->document_element()); !read) {
    return Fail(fmt::format("seed {}: {}", saveFile.seedName, read.error().message));
  }
  // Tells the caller that the data did not come from the save file; RoundsFile::Awake uses this to
  // decide whether to write the seed out.
  return SaveSource::kSeed;
}

}  // namespace SaveDocument
