// How the INI file finds, reads, edits and saves values, and what it leaves alone.
#include "IniFile.h"

#include "TempFolder.h"
#include "WriteFaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orbalo {
namespace {

using test::ReadBytes;
using test::TTempFolder;
using test::WriteBytes;

struct TReadCase {
  const char* Name;
  std::string Text;
  std::string Section;
  std::string Key;
  std::optional<std::string> Value;  // nothing: the key is absent
};

class IniReadTest : public testing::TestWithParam<TReadCase> {};

// HasKey and ReadString must agree: the "<absent>" default comes back exactly when the key is
// missing.
TEST_P(IniReadTest, FindsTheValueThePlatformWould) {
  const auto& c = GetParam();
  // FromText parses the given text without touching the disk; the name is only stored as the path.
  const auto ini = TIniFile::FromText("test.ini", c.Text);
  EXPECT_EQ(ini.HasKey(c.Section, c.Key), c.Value.has_value());
  EXPECT_EQ(ini.ReadString(c.Section, c.Key, "<absent>"), c.Value.value_or("<absent>"));
}

// Section and key names match without regard to case, after blanks and tabs around them are
// trimmed. The value is everything after the first '=', trimmed at both ends. Only the first of
// repeated keys or sections is searched. A header without ']' does not end the current section,
// and text after ']' is ignored. A UTF-8 byte order mark before the first header and CR before LF
// are skipped, and a last line without a line end is still read.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    testing::Values(
        TReadCase{"Plain", "[General]\nGrid=12\n", "General", "Grid", "12"},
        TReadCase{"NamesIgnoreCase", "[GENERAL]\ngRiD=12\n", "general", "Grid", "12"},
        TReadCase{"BlanksAroundNamesAndValue", "  [ General ]  \n \t Grid \t=  12 big \t\n", "General", "Grid",
                  "12 big"},
        TReadCase{"ValueAfterFirstEquals", "[S]\nK=a=b\n", "S", "K", "a=b"},
        TReadCase{"InnerBlankOfKeyCounts", "[General]\nShow Next=0\n", "General", "Show Next", "0"},
        TReadCase{"KeyWithoutItsBlankIsAnother", "[General]\nShowNext=0\n", "General", "Show Next", std::nullopt},
        TReadCase{"EmptyValueIsPresent", "[Sounds]\nSource=\n", "Sounds", "Source", ""},
        TReadCase{"BlankValueIsEmpty", "[Sounds]\nSource =   \n", "Sounds", "Source", ""},
        TReadCase{"KeyOfAnotherSection", "[Other]\nGrid=12\n[General]\n", "General", "Grid", std::nullopt},
        TReadCase{"KeyBeforeAnySection", "Grid=12\n[General]\n", "General", "Grid", std::nullopt},
        TReadCase{"CommentIsNoEntry", "[General]\n;Grid=12\n", "General", "Grid", std::nullopt},
        TReadCase{"LineWithoutEqualsIsNoEntry", "[General]\nGrid\n", "General", "Grid", std::nullopt},
        TReadCase{"FirstOfTwoKeysWins", "[S]\nK=1\nk=2\n", "S", "K", "1"},
        TReadCase{"FirstOfTwoSectionsWins", "[S]\nK=1\n[s]\nK=2\n", "S", "K", "1"},
        TReadCase{"RepeatedSectionIsNotSearched", "[S]\nA=1\n[T]\n[S]\nK=2\n", "S", "K", std::nullopt},
        TReadCase{"UnclosedHeaderStartsNoSection", "[S]\n[T\nK=1\n", "S", "K", "1"},
        TReadCase{"TextAfterHeaderIgnored", "[S] ; note\nK=1\n", "S", "K", "1"},
        TReadCase{"ByteOrderMarkBeforeFirstHeader", "\xEF\xBB\xBF[S]\nK=1\n", "S", "K", "1"},
        TReadCase{"CrLfEndings", "[S]\r\nK=1\r\nL=2\r\n", "S", "K", "1"},
        TReadCase{"NoFinalLineEnd", "[S]\nK=last", "S", "K", "last"},
        TReadCase{"SameNameAsKeyAndSection", "[General]\nColors=9\n[Colors]\n1=3\n", "Colors", "1", "3"}),
    [](const auto& c) { return std::string(c.param.Name); });

// Values are cut to 2047 characters when read, so the 2047 'a's come back and "bcd" is lost.
TEST(IniRead, CutsValuesAt2047Characters) {
  const std::string value = std::string(2047, 'a') + "bcd";
  const auto ini = TIniFile::FromText("test.ini", "[S]\nK=" + value + "\n");
  EXPECT_EQ(ini.ReadString("S", "K", ""), value.substr(0, 2047));
}

// "$C" reads as 12 in hex. An empty value counts as no number, so the default comes back as it
// does for an absent key. A boolean is true for any non-zero integer. "true" is no number, so
// ReadBool returns whichever default it was given.
TEST(IniRead, IntegersAndBooleansFallBackWhenTheValueIsNoNumber) {
  const auto ini = TIniFile::FromText("test.ini", "[S]\nTwo=2\nZero=0\nWord=true\nEmpty=\nHex=$C\n");
  EXPECT_EQ(ini.ReadInteger("S", "Hex", 9), 12);
  EXPECT_EQ(ini.ReadInteger("S", "Empty", 9), 9);
  EXPECT_EQ(ini.ReadInteger("S", "Absent", 9), 9);
  EXPECT_TRUE(ini.ReadBool("S", "Two", false));
  EXPECT_FALSE(ini.ReadBool("S", "Zero", true));
  EXPECT_FALSE(ini.ReadBool("S", "Word", false));
  EXPECT_TRUE(ini.ReadBool("S", "Word", true));
}

TEST(IniText, KeepsEveryByteOfAnUnwrittenFile) {
  using namespace std::string_literals;
  // The s suffix keeps the embedded NUL in "\0x", which a plain char pointer would end at. The
  // cases also cover a lone CR and a BOM cut short, all of which must come back unchanged.
  for (const std::string& text : {""s, "\n\n"s, "[S]\r\nK=1\nL=2\r\n"s, "no end"s, "a\rb\r\r\n;\0x\n"s, "\r"s,
                                  "\xEF\xBB\xBF[S]\r\n"s, "\xEF\xBB"s}) {
    EXPECT_EQ(TIniFile::FromText("test.ini", text).Text(), text);
  }
}

struct TWrite {
  std::string Section, Key, Value;
};

struct TWriteCase {
  const char* Name;
  std::string Before;
  std::vector<TWrite> Writes;
  std::string After;
};

class IniWriteTest : public testing::TestWithParam<TWriteCase> {};

// The writes are applied in order, and then the whole text is compared, so a write must change
// nothing outside its own line or insertion.
TEST_P(IniWriteTest, ChangesOnlyTheWrittenKeys) {
  auto ini = TIniFile::FromText("test.ini", GetParam().Before);
  for (const auto& write : GetParam().Writes) ini.WriteString(write.Section, write.Key, write.Value);
  EXPECT_EQ(ini.Text(), GetParam().After);
}

// A replaced value keeps the line's key spelling and the blanks before the value but drops the old
// trailing blanks. An equal value leaves the line as it is. A new key goes right after its
// section's last entry, before comments and blank lines. A new section is added at the end after a
// single blank line, using CRLF when the file does. Only the first line of a value is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTest,
    testing::Values(
        TWriteCase{"NewFile", "", {{"General", "Mode", "1"}, {"General", "Big", "0"}},
                   "[General]\nMode=1\nBig=0\n"},
        TWriteCase{"ReplacesInPlaceKeepingSpelling", "[General]\n  mode =  2  \nBig=0\n", {{"General", "Mode", "1"}},
                   "[General]\n  mode =  1\nBig=0\n"},
        TWriteCase{"SameValueLeavesLineAlone", "[General]\nMode = 1   \n", {{"GENERAL", "MODE", "1"}},
                   "[General]\nMode = 1   \n"},
        TWriteCase{"EmptyValueFilled", "[Sounds]\nSource=\n", {{"Sounds", "Source", "a.wav"}},
                   "[Sounds]\nSource=a.wav\n"},
        TWriteCase{"EmptyValueWritten", "[Sounds]\nSource=a.wav\n", {{"Sounds", "Source", ""}}, "[Sounds]\nSource=\n"},
        TWriteCase{"NewKeyAfterLastEntryOfItsSection",
                   "[General]\nMode=1\n; about Other\n\n; Other's own note\n[Other]\nX=1\n",
                   {{"General", "Grid", "9"}},
                   "[General]\nMode=1\nGrid=9\n; about Other\n\n; Other's own note\n[Other]\nX=1\n"},
        TWriteCase{"NewKeyInSectionWithoutEntries", "[General]\n; nothing yet\n", {{"General", "Grid", "9"}},
                   "[General]\nGrid=9\n; nothing yet\n"},
        TWriteCase{"KeyOfARepeatedSectionIsWrittenToTheFirst", "[S]\nA=1\n[T]\n[S]\nK=2\n", {{"S", "K", "3"}},
                   "[S]\nA=1\nK=3\n[T]\n[S]\nK=2\n"},
        TWriteCase{"NewKeyGoesToFirstOfTwoSections", "[S]\nA=1\n[T]\n[S]\nB=2\n", {{"S", "C", "3"}},
                   "[S]\nA=1\nC=3\n[T]\n[S]\nB=2\n"},
        TWriteCase{"EachWriteFindsItsSectionAfterLinesWentInBeforeIt", "[S]\nA=1\n[T]\nX=1\n[S]\nB=2\n",
                   {{"S", "C", "3"}, {"T", "X", "4"}, {"T", "Y", "5"}, {"S", "B", "6"}},
                   "[S]\nA=1\nC=3\nB=6\n[T]\nX=4\nY=5\n[S]\nB=2\n"},
        TWriteCase{"NewSectionAtEndAfterBlankLine", "[Other]\nX=1\n", {{"General", "Mode", "1"}},
                   "[Other]\nX=1\n\n[General]\nMode=1\n"},
        TWriteCase{"NewSectionAfterExistingBlankLine", "[Other]\nX=1\n\n", {{"General", "Mode", "1"}},
                   "[Other]\nX=1\n\n[General]\nMode=1\n"},
        TWriteCase{"MissingFinalLineEndIsAdded", "[Other]\nX=1", {{"Other", "Y", "2"}}, "[Other]\nX=1\nY=2\n"},
        TWriteCase{"NewLinesTakeTheFilesCrLf", "[Other]\r\nX=1\r\n", {{"Other", "Y", "2"}, {"New", "Z", "3"}},
                   "[Other]\r\nX=1\r\nY=2\r\n\r\n[New]\r\nZ=3\r\n"},
        TWriteCase{"ByteOrderMarkStays", "\xEF\xBB\xBF[S]\nK=1\n", {{"S", "L", "2"}}, "\xEF\xBB\xBF[S]\nK=1\nL=2\n"},
        TWriteCase{"ReplacedLineKeepsItsCrLf", "[S]\r\nK=1\r\n", {{"S", "K", "22"}}, "[S]\r\nK=22\r\n"},
        TWriteCase{"ValueKeepsOnlyItsFirstLine", "", {{"S", "K", "one\ntwo"}}, "[S]\nK=one\n"},
        TWriteCase{"KeyAndSectionOfSameName", "", {{"General", "Colors", "7"}, {"Colors", "1", "0"}},
                   "[General]\nColors=7\n\n[Colors]\n1=0\n"}),
    [](const auto& c) { return std::string(c.param.Name); });

// INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit in an int, so negating
// that literal would not give an int.
TEST(IniWrite, NumbersInDecimalAndBooleansAsOneOrZero) {
  auto ini = TIniFile::FromText("test.ini", "");
  ini.WriteInteger("S", "Negative", -2147483647 - 1);
  ini.WriteInteger("S", "Twelve", 12);
  ini.WriteBool("S", "Yes", true);
  ini.WriteBool("S", "No", false);
  EXPECT_EQ(ini.Text(), "[S]\nNegative=-2147483648\nTwelve=12\nYes=1\nNo=0\n");
}

// Lines refer into the text read and into what was written since: a move, a short text and many or long
// written lines must leave every one of them readable.
TEST(IniWrite, MovedFileKeepsWhatWasReadAndWritten) {
  auto ini = TIniFile::FromText("test.ini", "[S]\nK=1\n");
  const std::string longValue(3000, 'v');
  // The value is written in full but cut to 2047 characters when read back.
  ini.WriteString("S", "Long", longValue);
  // 200 new keys in a new section make the store of written lines grow well past its first size.
  for (int i = 0; i < 200; ++i) ini.WriteInteger("T", "Key" + std::to_string(i), i);
  ini.WriteString("S", "K", "2");
  // A move construction followed by a move assignment over a file that already has content; lines
  // referring into the read or written text must still work afterwards.
  TIniFile moved = std::move(ini);
  TIniFile target = TIniFile::FromText("other.ini", "");
  target = std::move(moved);
  EXPECT_EQ(target.ReadString("S", "K", ""), "2");
  EXPECT_EQ(target.ReadString("S", "Long", ""), std::string(2047, 'v'));
  EXPECT_EQ(target.ReadInteger("T", "Key199", -1), 199);
  // K was replaced in place, and Long was added after K because K was the last entry of S at that
  // point.
  EXPECT_EQ(target.Text().substr(0, 13), "[S]\nK=2\nLong=");
}

class IniSaveTest : public testing::Test {
 protected:
  TTempFolder Folder;
  std::filesystem::path Path = Folder / "orbalo.ini";
};

TEST_F(IniSaveTest, CreatesAMissingFileAndReadsItBack) {
  // A missing file opens as empty text, ready to be written.
  TIniFile ini(Path);
  EXPECT_EQ(ini.Path(), Path);
  ini.WriteString("General", "Mode", "1");
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(ReadBytes(Path), "[General]\nMode=1\n");
  EXPECT_EQ(TIniFile(Path).ReadInteger("General", "Mode", 0), 1);
  // The listing holds only the target file, so saving leaves no temporary file behind.
  EXPECT_EQ(Folder.Listing(), "orbalo.ini");
}

TEST_F(IniSaveTest, RewritesAnExistingFileKeepingItsOtherLines) {
  WriteBytes(Path, "; mine\r\n[General]\r\nMode=0\r\n");
  TIniFile ini(Path);
  ini.WriteBool("General", "Mode", true);
  ASSERT_TRUE(ini.Save());
  // WriteBool stores true as 1, and the comment line and CRLF endings survive untouched.
  EXPECT_EQ(ReadBytes(Path), "; mine\r\n[General]\r\nMode=1\r\n");
}

TEST_F(IniSaveTest, FailedWriteLeavesTheOldFileWhole) {
  // The old file is over 5000 bytes, so the write of the new text is sure to pass the 100-byte
  // limit and fail.
  const std::string old = "[General]\nMode=0\n" + std::string(5000, ';') + "\n";
  WriteBytes(Path, old);
  TIniFile ini(Path);
  ini.WriteBool("General", "Mode", true);
  EXPECT_FALSE(ini.Save(test::FailAfter(100)));
  EXPECT_EQ(ReadBytes(Path), old);
  EXPECT_EQ(Folder.Listing(), "orbalo.ini");
}

TEST_F(IniSaveTest, FileThatCannotBeReadIsNotWrittenOver) {
  // A folder at the path cannot be read as a file.
  std::filesystem::create_directory(Path);
  TIniFile ini(Path);
  EXPECT_EQ(ini.ReadString("General", "Mode", "default"), "default");
  ini.WriteBool("General", "Mode", true);
  // Save refuses rather than replacing the folder, because the existing file could not be read.
  EXPECT_FALSE(ini.Save());
  EXPECT_TRUE(std::filesystem::is_directory(Path));
}

TEST_F(IniSaveTest, MissingFolderFails) {
  // The parent folder does not exist, and Save does not create it.
  TIniFile ini(Folder / "gone" / "orbalo.ini");
  ini.WriteBool("General", "Mode", true);
  EXPECT_FALSE(ini.Save());
}

}  // namespace
}  // namespace orbalo
