/*
 * Tests WriteFileReplacing, which writes a list of byte pieces over a named file, and the chunked
 * read and write helpers. Each ReplacingWrite test gets a fresh folder under /tmp holding cat.PTN
 * with known text and mode 0640. The checks look at the target's contents and mode and at the
 * number of entries in the folder, so a stray temporary file would show. Failures that need a full
 * disk or an ordinary user are made in a forked child, so limits and user changes stay out of the
 * test process.
 */
#include "files/file_io.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ReplacingWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/pintora-save-XXXXXX";
        folder = mkdtemp(pattern);
        target = folder + "/cat.PTN";
        std::ofstream(target, std::ios::binary) << "the drawing saved yesterday";
        // Mode 0640 is what a successful replacing write must keep.
        chmod(target.c_str(), 0640);
    }
    void TearDown() override
    {
        // Some tests make the folder read-only; restoring 0700 first lets remove_all delete what
        // it holds.
        chmod(folder.c_str(), 0700);
        std::filesystem::remove_all(folder);
    }

    std::string Contents() const
    {
        std::ifstream in(target, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int FilesInFolder() const
    {
        // Counts every entry, whether file, link or folder.
        return static_cast<int>(std::distance(
            std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
    }
    // Runs a save in a child process prepared by `prepare`: 0 saved, 1 refused, 2 not prepared.
    template<typename Prepare> int SaveInChild(std::size_t bytes, Prepare prepare)
    {
        // Limits and user changes made by prepare end with the child.
        const pid_t child = fork();
        if (child == 0) {
            prepare();
            const std::vector<std::uint8_t> data(bytes, 0x5A);
            _exit(WriteFileReplacing(target, {{data.data(), data.size()}}) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal fails this expectation and returns -1.
        EXPECT_TRUE(WIFEXITED(status));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string folder;
    std::string target;
};

TEST_F(ReplacingWrite, ReplacesTheFileAndKeepsItsPermissions)
{
    const std::vector<std::uint8_t> a = {'n', 'e'}, b = {'w'};
    // Three pieces, the middle one empty, are joined in order into "new".
    ASSERT_TRUE(WriteFileReplacing(target, {{a.data(), a.size()}, {b.data(), 0}, {b.data(), 1}}));
    EXPECT_EQ(Contents(), "new");
    struct stat info { };
    stat(target.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(ReplacingWrite, AFullDiskLeavesTheOldFileAndNothingElse)
{
    // One megabyte against a 64 KiB size limit fails partway through the write.
    const int saved = SaveInChild(1 << 20, [] {
        // The file-size limit stands for a full disk: writes past it fail with EFBIG.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered; the hard limit stays as it was read.
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    // The save is refused, the old contents stay whole, and no partly written file is left.
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Contents(), "the drawing saved yesterday");
    EXPECT_EQ(FilesInFolder(), 1);
}

// Root may write anything: what an ordinary user may not write is tried as `nobody`.
constexpr uid_t Nobody = 65534;
void BecomeAnOrdinaryUser()
{
    // Only root switches to nobody, group before user, because once the user is changed the group
    // can no longer be set. A failed switch exits with 2, which no test expects.
    if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(2);
}

TEST_F(ReplacingWrite, AFolderThatCannotBeWrittenLeavesAWritableFileAsItWas)
{
    // The file is writable by anyone and only the folder is read-only; the save must still be
    // refused and the file left as it was.
    chmod(target.c_str(), 0666);
    chmod(folder.c_str(), 0555);
    EXPECT_EQ(SaveInChild(100, BecomeAnOrdinaryUser), 1);
    EXPECT_EQ(Contents(), "the drawing saved yesterday");
    EXPECT_EQ(FilesInFolder(), 1);
}

// Renaming over a file asks only the folder's permission, so the file's own
// must be asked for before.
TEST_F(ReplacingWrite, AFileThatCannotBeWrittenStaysAsItWasInAWritableFolder)
{
    if (geteuid() == 0) {
        // Under root the file is given to nobody, so the child, running as nobody, owns it and
        // mode 0444 alone is what refuses the write.
        ASSERT_EQ(chown(target.c_str(), Nobody, Nobody), 0); // the user's own file
    }
    chmod(target.c_str(), 0444);
    chmod(folder.c_str(), 0777);
    EXPECT_EQ(SaveInChild(100, BecomeAnOrdinaryUser), 1);
    EXPECT_EQ(Contents(), "the drawing saved yesterday");
    EXPECT_EQ(FilesInFolder(), 1);
    struct stat info { };
    stat(target.c_str(), &info);
    // The refused save does not leave the file's mode raised.
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}

TEST_F(ReplacingWrite, ALinkIsSavedThroughAndStaysALink)
{
    std::filesystem::create_directory(folder + "/art");
    std::filesystem::rename(target, folder + "/art/cat.PTN");
    // The link is relative, into art/. After the save it must still be a link with the same text,
    // and the file in art/ holds the new bytes with its 0640 mode.
    std::filesystem::create_symlink("art/cat.PTN", target);
    const std::vector<std::uint8_t> data = {'n', 'e', 'w'};
    ASSERT_TRUE(WriteFileReplacing(target, {{data.data(), data.size()}}));
    EXPECT_EQ(Contents(), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(target));
    EXPECT_EQ(std::filesystem::read_symlink(target), "art/cat.PTN");
    struct stat info { };
    stat(target.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Two entries, the link and art, with one file inside art.
    EXPECT_EQ(FilesInFolder(), 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder + "/art"),
                  std::filesystem::directory_iterator()),
        1);
}

TEST_F(ReplacingWrite, WhatIsNoRegularFileIsRefusedAndLeftAsItIs)
{
    const std::string old = folder + "/old.PTN";
    std::filesystem::rename(target, old);
    const std::vector<std::uint8_t> data(10, 1);
    const struct {
        const char* what;
        void (*make)(const std::string& target, const std::string& old);
    } cases[] = {
        {"a folder",
            [](const std::string& t, const std::string&) { EXPECT_EQ(mkdir(t.c_str(), 0700), 0); }},
        {"a pipe",
            [](const std::string& t, const std::string&) {
                EXPECT_EQ(mkfifo(t.c_str(), 0600), 0);
            }},
        {"a link to a folder",
            [](const std::string& t, const std::string& o) {
                // The link's folder sits beside old.PTN as old.PTN.d and is removed after the
                // case.
                EXPECT_EQ(mkdir((o + ".d").c_str(), 0700), 0);
                EXPECT_EQ(symlink((o + ".d").c_str(), t.c_str()), 0);
            }},
        {"a link to nothing",
            [](const std::string& t, const std::string& o) {
                EXPECT_EQ(symlink((o + ".gone").c_str(), t.c_str()), 0);
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(target, old);
        struct stat before { };
        // lstat looks at the entry itself, so for links the link's own inode and mode are
        // compared, not those of what it points to.
        lstat(target.c_str(), &before);
        EXPECT_FALSE(WriteFileReplacing(target, {{data.data(), data.size()}}));
        struct stat after { };
        ASSERT_EQ(lstat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        // Removing target and the .d folder between cases leaves only old.PTN, the single entry
        // the count expects.
        std::filesystem::remove(target);
        std::filesystem::remove(old + ".d");
        EXPECT_EQ(FilesInFolder(), 1); // no temporary file left behind
    }
}

TEST_F(ReplacingWrite, ALinkToAFileThatCannotBeWrittenIsRefused)
{
    const std::string link = folder + "/link.PTN";
    std::filesystem::create_symlink(target, link);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(target.c_str(), Nobody, Nobody), 0); // the user's own file
    }
    chmod(target.c_str(), 0444);
    chmod(folder.c_str(), 0777);
    // The save goes through the link in a writable folder, yet must be refused because the file it
    // names is read-only.
    target = link;
    EXPECT_EQ(SaveInChild(100, BecomeAnOrdinaryUser), 1);
    EXPECT_EQ(Contents(), "the drawing saved yesterday");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // The link and cat.PTN, both still there.
    EXPECT_EQ(FilesInFolder(), 2);
}

// The longest name a folder holds, 255 bytes, leaves no room for a temporary
// name built from it.
TEST_F(ReplacingWrite, TheLongestNameCanBeSaved)
{
    std::string name;
    // 124 two-byte characters plus the 7 bytes of abc.PTN make 248 + 7 = 255 bytes.
    for (int i = 0; i < 124; ++i)
        name += "\xd0\x96"; // Cyrillic Zhe
    name += "abc.PTN";
    ASSERT_EQ(name.size(), 255u);
    target = folder + "/" + name;
    const std::vector<std::uint8_t> data = {'n', 'e', 'w'};
    ASSERT_TRUE(WriteFileReplacing(target, {{data.data(), data.size()}}));
    EXPECT_EQ(Contents(), "new");
    // A second save over the now existing name checks replacement too, this time with a 2-byte
    // piece.
    ASSERT_TRUE(WriteFileReplacing(target, {{data.data(), 2}})); // and replaced
    EXPECT_EQ(Contents(), "ne");
    // cat.PTN from SetUp and the long-named file.
    EXPECT_EQ(FilesInFolder(), 2);
}

TEST_F(ReplacingWrite, AMissingFolderFails)
{
    const std::vector<std::uint8_t> data(10, 1);
    // The folder gone does not exist, so the write fails.
    EXPECT_FALSE(WriteFileReplacing(folder + "/gone/cat.PTN", {{data.data(), data.size()}}));
}

TEST(ChunkedTransfer, MovesPiecesOfThirtyTwoKilobytesAndReportsShortReads)
{
    // The sizes cover empty data, exactly one 32768-byte piece, one byte past it, and 100000 = 3 *
    // 32768 + 1696, three whole pieces and a partial last one.
    for (std::uint32_t size : {0u, 1u, 32768u, 32769u, 100000u}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> data(size);
        for (std::uint32_t i = 0; i < size; ++i)
            data[i] = static_cast<std::uint8_t>(i * 7);
        std::FILE* file = std::tmpfile();
        ASSERT_EQ(WriteChunked(file, data.data(), size), size);
        std::rewind(file);
        // The buffer is one byte longer so it can take the size + 1 read below; the extra byte is
        // dropped before the comparison.
        std::vector<std::uint8_t> back(size + 1);
        ASSERT_EQ(ReadChunked(file, back.data(), size), size);
        back.pop_back();
        EXPECT_EQ(back, data);
        std::rewind(file);
        // Asking for one byte more than the file holds returns 0 rather than the count read, so a
        // short read reports nothing.
        EXPECT_EQ(ReadChunked(file, back.data(), size + 1), 0u); // one byte short
        std::fclose(file);
    }
}

} // namespace
