#pragma once

#include <string>
#include <utility>
#include <vector>

// The resident memory of this process, in kB: in all, and by what is mapped (/proc/self/smaps, a
// row per kind of mapping), with malloc's own view of the heap, the decoded pictures the image
// cache holds (when the caller says) and the largest libraries.
class ZlvBenchMemory final {
public:
    using Breakdown = std::vector<std::pair<std::string, long>>;

    [[nodiscard]] static long residentKb();
    // What malloc has handed out and not had back, in all its arenas and its own mappings.
    [[nodiscard]] static long heapInUseKb();
    // `decodedPicturesKb` below 0 leaves its row out.
    [[nodiscard]] static Breakdown breakdown(long decodedPicturesKb = -1);
    static void print(const std::string &when, const Breakdown &rows);
    // kB as MB with one decimal, for the benches' tables.
    [[nodiscard]] static double megabytes(long kb);
};
