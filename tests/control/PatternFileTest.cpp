/*
 * Checks reading and replacing pattern files on disk: the size limit, bytes kept unchanged, a
 * folder given as a file, and a rewrite that leaves nothing behind. The fixture's helpers create
 * the files and list what remains.
 */
#include <string>

#include "control/PatternFile.h"
#include "control/PatternFileError.h"
#include "core/Pattern.h"
#include "tests/control/ProgramFixture.h"

namespace {

using PatternFileTest = ProgramTest;

TEST_F(PatternFileTest, ReadsAFileOfExactlyTheLimitWithAnyNameAndRefusesOneByteMore) {
    const std::string limit(MaxPatternBytes, '.');
    EXPECT_EQ(ReadPatternFile(WriteFile("größer als 1 MiB.cells", limit)), limit);
    // The line ends must come back as CR LF, so the file cannot be read in text mode.
    EXPECT_EQ(ReadPatternFile(WriteFile("crlf.rle", "x = 1, y = 1\r\no!\r\n")), "x = 1, y = 1\r\no!\r\n");
    try {
        ReadPatternFile(WriteFile("over.cells", limit + "."));
        // Reached only when nothing was thrown. The exception is caught by hand because its
        // message is checked too.
        ADD_FAILURE() << "a file over the limit was read";
    } catch (const PatternFileError& error) {
        EXPECT_NE(std::string(error.what()).find("larger than 1 MiB"), std::string::npos) << error.what();
    }
}

TEST_F(PatternFileTest, AFolderIsNoPatternFile) {
    std::filesystem::create_directory(PathIn("folder.rle"));
    EXPECT_THROW(ReadPatternFile(PathIn("folder.rle")), PatternFileError);
}

TEST_F(PatternFileTest, WritingReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    // Much longer than the 16 bytes that replace it, so a leftover tail would show.
    const std::string path = WriteFile("world.rle", std::string(5000, 'x'));
    WriteFileReplacing(path, "x = 1, y = 1\no!\n");
    EXPECT_EQ(ReadFile(path), "x = 1, y = 1\no!\n");
    EXPECT_EQ(Files(), std::vector<std::string>{"world.rle"});
    EXPECT_EQ(FileNameOf(path), "world.rle");
}

}  // namespace
