# Collects the sources below the given folders of the current one, so that adding a file needs no edit here.
function(carom_sources result)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the standard and third-party headers that nearly every file uses, and any further ones given.
# The project's own headers stay out, so that editing one rebuilds only the files that include it.
function(carom_precompile target)
    target_link_libraries(${target} PRIVATE PkgConfig::Json fmt::fmt)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional> <set>
        <span> <string> <string_view> <thread> <unordered_map> <variant> <vector>
        <fmt/format.h> <fmt/printf.h> <json/json.h> ${ARGN})
endfunction()
