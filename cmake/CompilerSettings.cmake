set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffunction-sections -fdata-sections)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports overlaps that do not exist inside std::string's operator+ (GCC bug 105329).
    add_compile_options(-Wno-restrict)
endif()
if(PLOTWERK_WERROR)
    add_compile_options(-Werror)
endif()

# Plain IEEE doubles, so that every target computes the same pixels.
add_compile_options(-ffp-contract=off -fno-math-errno)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The 32-bit host does not promise an aligned stack.
    add_compile_options(-msse2 -mfpmath=sse -mstackrealign)
    add_compile_definitions(_FILE_OFFSET_BITS=64)
endif()

if(PLOTWERK_SANITIZE)
    add_compile_options(-fsanitize=${PLOTWERK_SANITIZE} -fno-sanitize-recover=all -fno-sanitize=vptr
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PLOTWERK_SANITIZE})
endif()

if(PLOTWERK_FUZZ)
    # Tracing comparisons would slow the pixel loops severalfold; dictionaries supply the keywords instead.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp,stack-depth,indirect-calls)
    # UBSAN_OPTIONS decides whether a run stops at the first undefined behaviour or lists all that it meets.
    add_compile_options(-fsanitize-recover=undefined,float-cast-overflow)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
