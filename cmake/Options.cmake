option(CAROM_QUICK "Compile without optimisation, for a faster edit-and-test loop" OFF)
option(CAROM_FUZZ "Add the fuzzers; the preset of that name also instruments the code for them" OFF)
set(CAROM_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CAROM_PACK_DIR ${PROJECT_BINARY_DIR}/pack)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers -Werror)
add_compile_options(-gline-tables-only -gdwarf-4 $<IF:$<BOOL:${CAROM_QUICK}>,-O0,-O2>)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(CAROM_SANITIZE)
    # Instrumented code is several times faster at -O1 than at -O0, and takes little longer to compile.
    add_compile_options($<$<BOOL:${CAROM_QUICK}>:-O1>)
    add_compile_options(-fsanitize=${CAROM_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CAROM_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # ccache can only reuse objects built with a precompiled header under these settings.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
