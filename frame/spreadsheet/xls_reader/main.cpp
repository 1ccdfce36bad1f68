// remvara-xls FILE: the first sheet of an .xls workbook, read with libfreexl, written to standard output for
// the program. libfreexl reads outside its buffers on damaged files, so the program never reads an .xls
// itself: it runs this reader, under limits of memory and time, and a crash or a limit here refuses the
// file without touching the program's memory.
//
// Output, status 0: "RXLS1\n", then for each cell that holds something its row and column (u32), its
// kind (u8: 0 text, 1 integer, 2 real) and its value (a text as u32 length and UTF-8 bytes, an integer as
// i64, a real as a double), all little-endian. Status 3: the reason the workbook is refused, in Portuguese.
// Any other end (a cell that cannot be read, a crash, a limit) is a damaged file.
#include <freexl.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
void limit(int resource, rlim_t value) {
    rlimit r{value, value};
    setrlimit(resource, &r);
}

template <typename T> void put(T value) {
    std::fwrite(&value, sizeof value, 1, stdout);
}

int refuse(const char* reason) {
    std::fputs(reason, stdout);
    return 3;
}
} // namespace

#if defined(__SANITIZE_ADDRESS__)
// A build with AddressSanitizer reserves terabytes of address space for its shadow before main, so a limit
// on the address space would fail every later allocation: there the sanitizer's own limit on resident
// memory holds the gigabyte instead.
extern "C" const char* __asan_default_options() {
    return "hard_rss_limit_mb=1024:intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv) {
#if !defined(__SANITIZE_ADDRESS__)
    limit(RLIMIT_AS, rlim_t(1) << 30); // a gigabyte of memory
#endif
    limit(RLIMIT_CPU, 20);             // twenty seconds of processor
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_FSIZE, 0); // it writes no file
    if (argc != 2) return 2;
    const void* xls = nullptr;
    if (freexl_open(argv[1], &xls) != FREEXL_OK)
        return refuse("o arquivo .xls está danificado ou não é suportado.");
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(xls, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls, &rows, &columns) != FREEXL_OK)
        return refuse("a pasta de trabalho não tem planilhas.");
    std::fputs("RXLS1\n", stdout);
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(xls, r, c, &v) != FREEXL_OK) return 4; // a damaged file
            switch (v.type) {
            case FREEXL_CELL_INT:
                put(uint32_t(r)), put(uint32_t(c)), put(uint8_t(1)), put(int64_t(v.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                put(uint32_t(r)), put(uint32_t(c)), put(uint8_t(2)), put(v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: {
                const uint32_t n = v.value.text_value ? uint32_t(std::strlen(v.value.text_value)) : 0;
                if (n == 0) break;
                put(uint32_t(r)), put(uint32_t(c)), put(uint8_t(0)), put(n);
                std::fwrite(v.value.text_value, 1, n, stdout);
                break;
            }
            default:
                break;
            }
        }
    }
    freexl_close(xls);
    return std::fflush(stdout) == 0 ? 0 : 5;
}
