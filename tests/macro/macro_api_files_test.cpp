// The file entries of the program's interface, reached by name as a library reaches them.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "macro/api/exports.h"
#include "macro/support/api_entries.h"
#include "support/temp_dir.h"

namespace zk::api {
namespace {

// Writes and reads real files in a temporary folder through the file entries, in text and in
// binary form. A ZkFileRec carries the open file from create or open to close, including an error
// that later calls repeat. Names and strings pass as counted strings in a Short buffer. Results
// are 0 for success, negative for the interface's own errors and positive for a code of the
// system.
TEST(MacroApiFiles, WriteATextFileAndReadItBackValueByValue) {
    test::TempDir folder;
    const Short name((folder / "values.txt").string());
    ZkFileRec file{};
    ASSERT_EQ(Entry<zk_f_create_fn>("f_create")(&file, name.bytes.data(), 1), 0);
    EXPECT_EQ(file.text, 1);
    Entry<zk_f_wrint_fn>("f_wrint")(&file, 12);
    Entry<zk_f_wrchar_fn>("f_wrchar")(&file, ' ');
    Entry<zk_f_wrreal_fn>("f_wrreal")(&file, 3.5);
    Entry<zk_f_wrln_fn>("f_wrln")(&file);
    Entry<zk_f_wrstrln_fn>("f_wrstrln")(&file, Short("Oak door").bytes.data(), 0);
    Entry<zk_f_wrbool_fn>("f_wrbool")(&file, 1);
    EXPECT_EQ(Entry<zk_f_close_fn>("f_close")(&file), 0);
    EXPECT_EQ(file.handle, -1);
    // The raw content fixes the format: lines end in CR LF, the flag is written as 1, and nothing
    // follows the last value.
    EXPECT_EQ(folder.Read("values.txt"), "12 3.5\r\nOak door\r\n1");

    ASSERT_EQ(Entry<zk_f_open_fn>("f_open")(&file, name.bytes.data(), 1, 0), 0);
    std::int32_t number = 0;
    double real = 0;
    Short line;
    ZkBool flag = 0;
    EXPECT_EQ(Entry<zk_f_rdint_fn>("f_rdint")(&file, &number), 0);
    EXPECT_EQ(Entry<zk_f_rdreal_fn>("f_rdreal")(&file, &real), 0);
    // Reading the numbers leaves the position at the end of their line. Without this step the text
    // read next would be the empty rest of it.
    EXPECT_EQ(Entry<zk_f_rdln_fn>("f_rdln")(&file), 0);
    // Only three characters fit, yet the whole line is used up; otherwise the flag would be read
    // from the remaining \" door\".
    EXPECT_EQ(Entry<zk_f_rdstrln_fn>("f_rdstrln")(&file, line.bytes.data(), 3, 0), 0);
    EXPECT_EQ(Entry<zk_f_rdbool_fn>("f_rdbool")(&file, &flag), 0);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(real, 3.5);
    EXPECT_EQ(line.Text(), "Oak") << "cut to the buffer";
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(Entry<zk_f_eof_fn>("f_eof")(&file));
    EXPECT_EQ(Entry<zk_f_rdint_fn>("f_rdint")(&file, &number), -1) << "the end sticks";
    Entry<zk_f_close_fn>("f_close")(&file);
}

// A library's texts are the program's code page; the folder is spelt in UTF-8.
TEST(MacroApiFiles, ANameBeyondAsciiIsTheFileTheUserReads) {
    test::TempDir folder;
    // The name passes ü as the single byte FC, while the folder must show the character U+00FC.
    // Passing the byte through unchanged would create a file under another name.
    const Short name(folder.Path().string() + "/T\xFCrliste.txt");
    ZkFileRec file{};
    ASSERT_EQ(Entry<zk_f_create_fn>("f_create")(&file, name.bytes.data(), 1), 0);
    EXPECT_EQ(Entry<zk_f_close_fn>("f_close")(&file), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "T\u00FCrliste.txt"));
}

TEST(MacroApiFiles, ErrorsStickUntilTheFileIsClosed) {
    test::TempDir folder;
    folder.Write("bad.txt", "12x 7");
    ZkFileRec file{};
    const Short name((folder / "bad.txt").string());
    // The last argument 2 asks for more than reading. The refused record can be used again for the
    // next open.
    EXPECT_EQ(Entry<zk_f_open_fn>("f_open")(&file, name.bytes.data(), 1, 2), -5) << "text files are only read";
    ASSERT_EQ(Entry<zk_f_open_fn>("f_open")(&file, name.bytes.data(), 1, 0), 0);
    std::int32_t number = 5;
    // The whole token 12x is rejected, and the result is set to 0 rather than left at 5.
    EXPECT_EQ(Entry<zk_f_rdint_fn>("f_rdint")(&file, &number), -3);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(Entry<zk_f_rdint_fn>("f_rdint")(&file, &number), -3);
    // Seeking does not clear the error; it returns the same -3. Closing still succeeds and returns
    // 0.
    EXPECT_EQ(Entry<zk_f_seek_fn>("f_seek")(&file, 0), -3);
    EXPECT_EQ(Entry<zk_f_close_fn>("f_close")(&file), 0);

    const Short missing((folder / "none.txt").string());
    EXPECT_GT(Entry<zk_f_open_fn>("f_open")(&file, missing.bytes.data(), 1, 0), 0) << "the system's code";
}

TEST(MacroApiFiles, BinaryFieldsRecordsAndMessageTexts) {
    test::TempDir folder;
    const Short name((folder / "fields.bin").string());
    ZkFileRec file{};
    ASSERT_EQ(Entry<zk_f_create_fn>("f_create")(&file, name.bytes.data(), 0), 0);
    // In a binary file the width 8 makes this a fixed field: the text is filled up with zeros and
    // CR LF follows. The next call writes only a length byte and the characters.
    Entry<zk_f_wrstrln_fn>("f_wrstrln")(&file, Short("abc").bytes.data(), 8);
    Entry<zk_f_wrstr_fn>("f_wrstr")(&file, Short("xy").bytes.data());
    Entry<zk_f_close_fn>("f_close")(&file);
    // The bytes add up to 1+8+2+3 = 14, and the length is given because the zeros would otherwise
    // end the string. The literal is split after \\x08 since a, b and c are hex digits and would
    // join the escape.
    EXPECT_EQ(folder.Read("fields.bin"), std::string("\x08"
                                                     "abc\0\0\0\0\0\r\n\x02xy",
                                                     14));

    ASSERT_EQ(Entry<zk_f_open_fn>("f_open")(&file, name.bytes.data(), 0, 0), 0);
    Short field;
    EXPECT_EQ(Entry<zk_f_rdstrln_fn>("f_rdstrln")(&file, field.bytes.data(), 255, 8), 0);
    // The stored length byte is the width of the field, 8, not the 3 characters of the text, so
    // the zeros come back as part of it.
    EXPECT_EQ(field.Text(), std::string("abc\0\0\0\0\0", 8));
    Short two("..");  // a binary read takes as many characters as the text holds
    EXPECT_EQ(Entry<zk_f_rdstr_fn>("f_rdstr")(&file, two.bytes.data(), 255), 0);
    EXPECT_EQ(two.Text(), "xy");
    std::uint8_t byte = 0;
    EXPECT_EQ(Entry<zk_f_setrec_fn>("f_setrec")(&file, 3), 0);
    // With records of 3 bytes, record 1 starts at byte 3. The file begins 08 a b c, so the byte
    // read is c, and the character after it is the first filling zero.
    EXPECT_EQ(Entry<zk_f_seek_fn>("f_seek")(&file, 1), 0);
    EXPECT_EQ(Entry<zk_f_rdbyte_fn>("f_rdbyte")(&file, &byte), 0);
    EXPECT_EQ(byte, 'c');
    char character = 0;
    EXPECT_EQ(Entry<zk_f_rdchar_fn>("f_rdchar")(&file, &character), 0);
    EXPECT_EQ(character, '\0');
    Entry<zk_f_close_fn>("f_close")(&file);

    // Records of 20 bytes: two characters, a text of 11 ended by 0xAA, two more.
    folder.Write("texts.msg", std::string("ab  First\xAA   \r\n     ab Second\xAA   \r\n     ", 40));
    const Short messages((folder / "texts.msg").string());
    ASSERT_EQ(Entry<zk_f_open_fn>("f_open")(&file, messages.bytes.data(), 0, 0), 0);
    // The length given leaves out the two bytes of the line end: 18 becomes a record of 20, and
    // the 40 bytes hold two messages.
    EXPECT_EQ(Entry<zk_msgSetLen_fn>("msgSetLen")(&file, 18), 0);
    EXPECT_EQ(file.recordSize, 20);
    Short text;
    // Messages are numbered from 0, so 1 is the second record. The two leading characters, the
    // blanks before the text and everything from the 0xAA on are left out.
    EXPECT_EQ(Entry<zk_msgget_fn>("msgget")(&file, 1, text.bytes.data(), 80), 0);
    EXPECT_EQ(text.Text(), "Second");
    // The blanks are dropped before the limit applies: the record holds two of them before First,
    // yet 3 characters give Fir.
    EXPECT_EQ(Entry<zk_msgget_fn>("msgget")(&file, 0, text.bytes.data(), 3), 0);
    EXPECT_EQ(text.Text(), "Fir");
    Entry<zk_f_close_fn>("f_close")(&file);
}

}  // namespace
}  // namespace zk::api
