// The ciphered save document: its on-disk form, reading without writing, and what happens to a
// file that cannot be read.
#include "state/save_document.h"

#include <gtest/gtest.h>

#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/log.h"
#include "state/xml_fields.h"
#include "tests/state/state_fixture.h"

namespace {

// Writes save files, whole or damaged, into a temporary folder and checks what SaveDocument makes
// of them. A file is a plain root element around ciphered inner XML, so the helpers build it in
// those two layers and the bad cases break one or the other. The loading tests pass a reader
// callback: if the file or its layout is refused, the file is moved aside and the callback gets
// the seed's root instead.
const SaveFile kSaveFile{"TestData.xml", "TestSeed", "TESTROOT"};
constexpr const char* kKoreanItem = R"(<item NAME="설화" MONEY="-100"/>)";

// The outcome of an integer read, without its value.
std::expected<void, Error> Checked(const std::expected<int, Error>& value) {
  // Passing the error on is what lets a reader callback refuse a file whose XML is sound but whose
  // values are not.
  if (!value) return std::unexpected(value.error());
  return {};
}

std::string Ciphered(std::string_view inner) {
  return *SaveDocument::CipheredText(kSaveFile.rootName, inner);
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SaveDocument, EmptyContentIsOnePaddingBlockAndFullBlocksGetAnExtraOne) {
  auto empty = DataEncryptDecrypt::encryData("");
  ASSERT_TRUE(empty);
  // Base64 turns every 3 bytes, or a last part of them, into 4 characters: 16 bytes make 6 groups,
  // hence 24.
  EXPECT_EQ(empty->size(), 24u);  // 16 bytes of padding
  auto sixteen = DataEncryptDecrypt::encryData("0123456789abcdef");
  ASSERT_TRUE(sixteen);
  // A full last block still gets padding, so 16 bytes of text become 32 of cipher.
  EXPECT_EQ(Cipher::Base64Decode(*sixteen)->size(), 32u);
}

TEST(SaveDocument, KoreanContentRoundTripsAndTwoWritesAreByteIdentical) {
  StateFolders folders;
  auto path = folders.File(kSaveFile.fileName);
  std::string inner = std::string("<SET>") + kKoreanItem + "</SET>";
  ASSERT_TRUE(SaveDocument::WriteCipheredInner(path, kSaveFile.rootName, inner));
  std::string first = ReadFile(path);
  EXPECT_EQ(first.find("설화"), std::string::npos) << "plain text on disk";
  EXPECT_NE(first.find("<TESTROOT>"), std::string::npos);

  auto document = SaveDocument::ReadCiphered(path, kSaveFile.rootName);
  ASSERT_TRUE(document) << document.error().message;
  EXPECT_EQ(SaveDocument::InnerXml(**document), inner);
  EXPECT_EQ(XmlFields::Text((*document)->document_element().first_child().first_child(), "NAME"),
            "설화");

  // This write starts from the parsed document, not from the inner text, so equal bytes also show
  // that parsing changed nothing.
  ASSERT_TRUE(SaveDocument::WriteCiphered(path, **document));
  EXPECT_EQ(ReadFile(path), first);
  EXPECT_EQ(Names(folders.data.path()), std::vector<std::string>{kSaveFile.fileName})
      << "a temporary file was left behind";
}

TEST(SaveDocument, ReadingNeverWritesAndRootAttributesAreNotKept) {
  StateFolders folders;
  auto path = folders.File(kSaveFile.fileName);
  std::string text = Ciphered(kKoreanItem);
  // The 10 is the length of the plain opening tag, which is swapped for one with an attribute.
  text.replace(text.find("<TESTROOT>"), 10, R"(<TESTROOT VERSION="7">)");
  WriteFile(path, text);
  auto before = std::filesystem::last_write_time(path);

  auto document = SaveDocument::ReadCiphered(path, kSaveFile.rootName);
  ASSERT_TRUE(document) << document.error().message;
  EXPECT_EQ(ReadFile(path), text);
  // The time is compared as well as the text, since rewriting the same bytes would leave the text
  // equal.
  EXPECT_EQ(std::filesystem::last_write_time(path), before);

  ASSERT_TRUE(SaveDocument::WriteCiphered(path, **document));
  EXPECT_EQ(ReadFile(path).find("VERSION"), std::string::npos);
}

struct BadFile {
  const char* name;
  std::string content;
  const char* reason;  // a word of the logged reason
};
// GoogleTest finds this by the argument's type, so it must stay in BadFile's namespace; failures
// then show the case's name.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class UnreadableFile : public testing::TestWithParam<BadFile> {};

TEST_P(UnreadableFile, IsMovedAsideLoggedAndTheSeedIsUsed) {
  const BadFile& bad = GetParam();
  StateFolders folders;
  // The seed is plain XML, a form that is refused for the save file itself, as the PlainForm case
  // shows.
  WriteFile(folders.resources.path() / "text/TestSeed.xml", "<TESTROOT><SEEDED/></TESTROOT>");
  auto path = folders.File(kSaveFile.fileName);
  WriteFile(path, bad.content);
  StateRun run(folders);
  // Clearing after the run has started keeps its own start messages out of the search below.
  Log::ClearRecent();

  std::vector<std::string> read;
  auto source = SaveDocument::LoadFileOrSeed(
      run.platform, kSaveFile, [&](pugi::xml_node root) -> std::expected<void, Error> {
        // The callback can run twice. In LayoutFails it first notes "item" from the file, fails on
        // N, and then runs on the seed; without the clear both names would remain.
        read.clear();
        for (pugi::xml_node child : XmlFields::Elements(root)) read.push_back(child.name());
        if (pugi::xml_node item = root.child("item")) {
          return Checked(XmlFields::Int(item, "N"));
        }
        return {};
      });

  ASSERT_TRUE(source) << source.error().message;
  EXPECT_EQ(*source, SaveSource::kSeed);
  EXPECT_FALSE(Files::Exists(path)) << "the unreadable file is still in place";
  auto names = Names(folders.data.path());
  auto aside = std::find_if(names.begin(), names.end(), [](const std::string& n) {
    return n.starts_with("TestData.xml.unreadable-");
  });
  ASSERT_NE(aside, names.end());
  EXPECT_EQ(ReadFile(folders.data.path() / *aside), bad.content) << "the kept file was changed";
  EXPECT_EQ(read, std::vector<std::string>{"SEEDED"});

  bool logged = false;
  for (const std::string& line : Log::Recent()) {
    logged = logged || (line.find("TestData.xml") != std::string::npos &&
                        line.find(bad.reason) != std::string::npos);
  }
  EXPECT_TRUE(logged) << "the log does not say why";
}

std::string Truncated() {
  std::string text = Ciphered(kKoreanItem);
  // Half the text has lost its closing tag, so the outer XML already fails to parse.
  return text.substr(0, text.size() / 2);
}

std::string WrongKey() {
  auto cipher = Cipher::EncryptToBase64(kKoreanItem, "0123456789abcdef0123456789abcdef");
  return "<TESTROOT>" + *cipher + "</TESTROOT>";
}

std::string CutCipher() {
  std::string text = Ciphered(kKoreanItem);
  size_t end = text.find("</TESTROOT>");
  // Four characters are one whole Base64 group, so the text still decodes but the cipher no longer
  // fills its blocks: the 34-byte item is padded to 48 bytes, and the cut leaves 45.
  return text.substr(0, end - 4) + text.substr(end);
}

std::string NotXmlInside() {
  // The cipher is sound here; only the text inside, an unclosed tag, fails to parse.
  return "<TESTROOT>" + *DataEncryptDecrypt::encryData("<item N=\"1\"") + "</TESTROOT>";
}

// The cases fail at different stages, from the outer XML through the cipher and the inner XML to
// the reader callback, and the last field is the word the log must give for that stage. Case names
// become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFile,
    testing::Values(BadFile{"Truncated", Truncated(), "XML"},
                    BadFile{"BadBase64", "<TESTROOT>@@not base64@@</TESTROOT>", "cipher"},
                    BadFile{"CipherCut", CutCipher(), "cipher"},
                    BadFile{"WrongKey", WrongKey(), "cipher"},
                    BadFile{"NotXml", "just some text", "XML"},
                    BadFile{"NotXmlInside", NotXmlInside(), "deciphered"},
                    BadFile{"WrongRoot",
                            "<OTHER>" + *DataEncryptDecrypt::encryData("") + "</OTHER>",
                            "TESTROOT"},
                    BadFile{"PlainForm", "<TESTROOT><item N=\"1\"/></TESTROOT>", "plain"},
                    BadFile{"LayoutFails", Ciphered("<item N=\"x\"/>"), "integer"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(SaveDocument, AGoodFileIsReadWhateverItsChildNamesAndLeftInPlace) {
  StateFolders folders;
  auto path = folders.File(kSaveFile.fileName);
  WriteFile(path, Ciphered(R"(<ROUND><odd N="5"/></ROUND>)"));
  StateRun run(folders);
  int n = 0;
  auto source = SaveDocument::LoadFileOrSeed(run.platform, kSaveFile, [&](pugi::xml_node root) {
    // The first index picks ROUND and the second its child odd, by position and not by name.
    auto value = XmlFields::Int(XmlFields::Elements(XmlFields::Elements(root)[0])[0], "N");
    if (value) n = *value;
    return Checked(value);
  });
  ASSERT_TRUE(source) << source.error().message;
  // No TestSeed was put in the resource folder, so the values can only come from the file.
  EXPECT_EQ(*source, SaveSource::kFile);
  EXPECT_EQ(n, 5);
  EXPECT_TRUE(Files::Exists(path));
}

}  // namespace
