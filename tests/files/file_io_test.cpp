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
        chmod(target.c_str(), 0640);
    }
    void TearDown() override
    {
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
        return static_cast<int>(std::distance(
            std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
    }
    // Runs a save in a child process prepared by `prepare`: 0 saved, 1 refused, 2 not prepared.
    template<typename Prepare> int SaveInChild(std::size_t bytes, Prepare prepare)
    {
        const pid_t child = fork();
        if (child == 0) {
            prepare();
            const std::vector<std::uint8_t> data(bytes, 0x5A);
            _exit(WriteFileReplacing(target, {{data.data(), data.size()}}) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string folder;
    std::string target;
};

TEST_F(ReplacingWrite, ReplacesTheFileAndKeepsItsPermissions)
{
    const std::vector<std::uint8_t> a = {'n', 'e'}, b = {'w'};
    ASSERT_TRUE(WriteFileReplacing(target, {{a.data(), a.size()}, {b.data(), 0}, {b.data(), 1}}));
    EXPECT_EQ(Contents(), "new");
    struct stat info { };
    stat(target.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(ReplacingWrite, AFullDiskLeavesTheOldFileAndNothingElse)
{
    const int saved = SaveInChild(1 << 20, [] {
        // The file-size limit stands for a full disk: writes past it fail with EFBIG.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Contents(), "the drawing saved yesterday");
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(ReplacingWrite, AFolderThatCannotBeWrittenLeavesTheOldFile)
{
    chmod(folder.c_str(), 0555);
    const int saved = SaveInChild(100, [] {
        // Root writes anywhere; the save runs as an ordinary user instead.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    });
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Contents(), "the drawing saved yesterday");
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(ReplacingWrite, AMissingFolderFails)
{
    const std::vector<std::uint8_t> data(10, 1);
    EXPECT_FALSE(WriteFileReplacing(folder + "/gone/cat.PTN", {{data.data(), data.size()}}));
}

TEST(ChunkedTransfer, MovesPiecesOfThirtyTwoKilobytesAndReportsShortReads)
{
    for (std::uint32_t size : {0u, 1u, 32768u, 32769u, 100000u}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> data(size);
        for (std::uint32_t i = 0; i < size; ++i)
            data[i] = static_cast<std::uint8_t>(i * 7);
        std::FILE* file = std::tmpfile();
        ASSERT_EQ(WriteChunked(file, data.data(), size), size);
        std::rewind(file);
        std::vector<std::uint8_t> back(size + 1);
        ASSERT_EQ(ReadChunked(file, back.data(), size), size);
        back.pop_back();
        EXPECT_EQ(back, data);
        std::rewind(file);
        EXPECT_EQ(ReadChunked(file, back.data(), size + 1), 0u); // one byte short
        std::fclose(file);
    }
}

} // namespace
