# The browser build (emscripten): where the web libraries are, and the flags every target
# shares. Included by the top CMakeLists.txt before any package is looked up.
#
# The libraries (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, FreeType, nlohmann-json) are built for
# the web by scripts/web-deps into QW_WEB_DEPS_PREFIX; pkg-config and find_package look there
# and nowhere else, so no host library can slip into the build.
set(QW_WEB_DEPS_PREFIX "${PROJECT_SOURCE_DIR}/build/web-deps/prefix"
    CACHE PATH "Where scripts/web-deps installed the web libraries")
if(NOT EXISTS "${QW_WEB_DEPS_PREFIX}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR "no web libraries in ${QW_WEB_DEPS_PREFIX}: run scripts/web-deps first")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "${QW_WEB_DEPS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${QW_WEB_DEPS_PREFIX}")

# The folder the page is written to: serve it as it is.
set(QW_WEB_SITE_DIR "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")

# Exceptions stay on, as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# libc++ 13 has only <experimental/coroutine> (engine/core/coro.hpp picks it); clang 14 warns
# at every coroutine that the experimental traits are going away, which they are not here.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A task awaiting a task hands over to it by a tail call (symmetric transfer); clang 14 needs
# WebAssembly's tail calls for that (every current browser has them: Chrome 112, Firefox 121,
# Safari 18.2). Only those calls may be tail calls: clang 14 also makes ordinary calls tail
# calls at -O2 and above, and then a struct passed by value (a Vec3 to Transform::SetPosition)
# is read from a stack frame that is already gone.
add_compile_options(-mtail-call -fno-optimize-sibling-calls)
add_link_options(-mtail-call)

# Only the game and what it links are built for the browser.
set(QW_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(QW_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(QW_BUILD_TOOLS OFF CACHE BOOL "" FORCE)

# The executable as a page: QW_WEB_SITE_DIR/index.html with index.js and index.wasm beside it.
# The assets come separately (scripts/web writes QW_WEB_SITE_DIR/assets).
function(qw_web_page target)
  set(web ${PROJECT_SOURCE_DIR}/platform/web)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${QW_WEB_SITE_DIR}
    LINK_DEPENDS "${web}/shell.html;${web}/page.js;${web}/library_quarrelwick.js")
  target_link_options(${target} PRIVATE
    --shell-file ${web}/shell.html --pre-js ${web}/page.js
    --js-library ${web}/library_quarrelwick.js -lidbfs.js
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    "-sEXPORTED_RUNTIME_METHODS=[ccall,FS]"
    -sMAX_WEBGL_VERSION=2 -sMINIFY_HTML=0)
endfunction()
