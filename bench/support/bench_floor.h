// The floor a start-up is measured against: opening and mapping the same
// files, listed one path a line.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

// Maps every file the list names (the mappings stay for the process's life,
// as a program's do). A file that cannot be opened fails the floor, or is
// passed over when `skipMissing` (a file the program had open may be gone).
// Returns 0 or 1, as a process's exit code.
inline int bench_map_files(const char* listPath, bool skipMissing) {
    std::FILE* in = std::fopen(listPath, "r");
    if (!in)
        return 1;
    char line[4096];
    while (std::fgets(line, sizeof line, in)) {
        line[std::strcspn(line, "\n")] = '\0';
        const int fd = open(line, O_RDONLY);
        struct stat st;
        if (fd < 0 || fstat(fd, &st) != 0) {
            if (skipMissing)
                continue;
            std::fclose(in);
            return 1;
        }
        if (st.st_size > 0 &&
            mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0) == MAP_FAILED &&
            !skipMissing) {
            std::fclose(in);
            return 1;
        }
    }
    std::fclose(in);
    return 0;
}
