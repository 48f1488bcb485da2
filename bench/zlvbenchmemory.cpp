/*
 * Reads the kernel's text files about this process and malloc's own counters, and turns them into
 * figures in kB. The breakdown walks smaps line by line: a mapping's header sets the current kind
 * and file, and the counter lines after it are added to them until the next header. The sums are
 * then sorted by size, and rows that detail parts of them are appended for print(). A file that
 * can't be opened gives zeros or missing rows, not an error.
 */
#include "bench/zlvbenchmemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <malloc.h>
#include <map>

namespace {
// The first match wins, so the narrow tests come before the wide ones: "/usr/lib/libQt6Gui.so.6"
// must meet "libQt6" before ".so", and "[heap]" must be met before the bare "[". The whole path is
// tested, so a module counts for libVLC by its directory too.
std::string mappingKind(const QByteArray &path) {
    if (path.isEmpty())
        return "anonymous (heap arenas, pixmaps, frame buffers)";
    if (path == "[heap]")
        return "[heap] (malloc main arena)";
    if (path.startsWith("[stack"))
        return "stacks";
    if (path.contains("vlc"))
        return "libVLC and its modules";
    if (path.contains("libQt6"))
        return "Qt libraries";
    if (path.endsWith(".ttf") || path.endsWith(".otf") || path.endsWith(".ttc") ||
        path.contains("fontconfig"))
        return "fonts";
    if (path.contains("/dri/") || path.contains("libLLVM") || path.contains("libGL") || path.contains("mesa"))
        return "GL drivers";
    if (path.contains(".so"))
        return "other shared libraries";
    if (path.startsWith("/memfd:") || path.startsWith("/dev/shm") || path.startsWith("/SYSV"))
        return "shared memory";
    if (path.startsWith("["))
        return "other kernel mappings";
    return "other files (the program, data)";
}

} // namespace

long ZlvBenchMemory::residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmRSS:     5120 kB" loses its label and padding, and the first word left gives 5120.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

long ZlvBenchMemory::heapInUseKb() {
    // `uordblks` counts the blocks in use inside the arenas and `hblkhd` the blocks malloc mapped
    // one by one; both are bytes, so 3145728 and 1048576 give 4096 kB.
    const struct mallinfo2 heap = mallinfo2();
    return long((heap.uordblks + heap.hblkhd) / 1024);
}

// Resident kB of the process by what is mapped: /proc/self/smaps, one line per kind, and the
// decoded bytes the image cache holds and the heap in use and free (malloc's own view of the
// anonymous memory).
ZlvBenchMemory::Breakdown ZlvBenchMemory::breakdown(long decodedPicturesKb) {
    std::map<std::string, long> kinds;
    std::map<std::string, long> libraries;
    // Pages of files the process has not written: shared with every other process mapping the
    // file, and dropped by the system before any memory of the process's own.
    long cleanFilePages = 0;
    bool fileMapping = false;
    std::string file;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (smaps.open(QIODevice::ReadOnly)) {
        std::string kind;
        for (const QByteArray &line : smaps.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            // "Rss:     132 kB" adds 132 to the current kind. A library usually has several
            // mappings, for code and for data, which add up under its file name.
            if (line.startsWith("Rss:")) {
                const long kb = line.mid(4).trimmed().split(' ').value(0).toLong();
                kinds[kind] += kb;
                if (file.find(".so") != std::string::npos)
                    libraries[file] += kb;
                continue;
            }
            // Only for mappings whose path starts with "/"; clean pages of anonymous memory have
            // no file to be read back from.
            if (fileMapping && (line.startsWith("Shared_Clean:") || line.startsWith("Private_Clean:"))) {
                cleanFilePages += line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLong();
                continue;
            }
            // A mapping's header: "start-end perms offset dev inode [path]".
            const QList<QByteArray> fields = line.simplified().split(' ');
            // Counter lines are told apart by the colon that ends their first field. The count
            // alone would not do, as a "VmFlags:" line can have five fields or more.
            if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
                // An anonymous mapping has just five fields and so an empty path. A path with
                // spaces was split above and is joined again.
                const QByteArray path = fields.size() > 5 ? fields.mid(5).join(' ') : QByteArray();
                kind = mappingKind(path);
                // Without a slash lastIndexOf gives -1, so the name starts at 0 and "[heap]" stays
                // whole.
                file = path.mid(path.lastIndexOf('/') + 1).toStdString();
                fileMapping = path.startsWith('/');
            }
        }
    }
    Breakdown rows(kinds.begin(), kinds.end());
    // The largest single files among the libraries, which the kinds above do not name.
    std::vector<std::pair<std::string, long>> files(libraries.begin(), libraries.end());
    std::sort(files.begin(), files.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    // At most twelve; the minimum keeps resize from padding a shorter list with empty rows.
    files.resize(std::min<std::size_t>(files.size(), 12));
    // Sorted before the detail rows are added, so those stay at the end. They repeat memory
    // already counted above and must not be summed with it.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    const struct mallinfo2 heap = mallinfo2();
    rows.emplace_back("  of which clean pages of files (shared, droppable)", cleanFilePages);
    // Arena blocks only; the blocks malloc mapped singly are in heapInUseKb() but not here.
    rows.emplace_back("  of which malloc in use", long(heap.uordblks / 1024));
    rows.emplace_back("  of which malloc free (kept by the allocator)", long(heap.fordblks / 1024));
    if (decodedPicturesKb >= 0)
        rows.emplace_back("  of which decoded pictures in the image cache", decodedPicturesKb);
    for (const auto &[name, kb] : files)
        rows.emplace_back("  library " + name, kb);
    return rows;
}

void ZlvBenchMemory::print(const std::string &when, const Breakdown &rows) {
    std::cout << "resident memory " << when << ", by mapping (kB):\n";
    for (const auto &[kind, kb] : rows)
        std::cout << "  " << kind << ": " << kb << '\n';
}

double ZlvBenchMemory::megabytes(long kb) {
    // Scaled by ten around the rounding to keep one decimal: 1700 kB is 1.66 MB, 16.6 rounds to
    // 17, and the result is 1.7.
    return std::round(double(kb) / 1024 * 10) / 10;
}
