# The browser version and the node front end, built by emscripten
# (scripts/build-web). The core catches exceptions, so they are enabled
# everywhere; the same objects serve two programs:
#   brevio-cli.js   brevio-cli for node, reading and writing the real files
#   brevio-web.js   the core for the page's Web Worker: its waiting requests
#                   (console input, keyboard, questions) suspend the run
#                   through Asyncify until the page answers.
set(BREVIO_WEB_KOZOS -fexceptions)
# scripts/build-web puts the programs straight into build/web.
set(BREVIO_WEB_KIMENET "" CACHE PATH "Where the web programs go (default: bin of the build folder)")
if(BREVIO_WEB_KIMENET)
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${BREVIO_WEB_KIMENET})
endif()
add_compile_options(${BREVIO_WEB_KOZOS})
add_link_options(${BREVIO_WEB_KOZOS} -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=8MB)

# nlohmann/json is header-only: the system's copy serves here too, from a
# folder of its own so that no other system header comes along.
find_path(BREVIO_NLOHMANN_MAPPA nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(BREVIO_NLOHMANN_MAPPA)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/web-include)
  file(CREATE_LINK ${BREVIO_NLOHMANN_MAPPA}/nlohmann ${CMAKE_BINARY_DIR}/web-include/nlohmann SYMBOLIC)
  include_directories(SYSTEM ${CMAKE_BINARY_DIR}/web-include)
endif()

macro(brevio_web_celok)
  set_target_properties(brevio-cli PROPERTIES SUFFIX ".js")
  # Synchronous instantiation: node has fetch, which this glue would try on a path.
  target_link_options(brevio-cli PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0)

  file(GLOB BREVIO_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/web/*.cpp)
  add_executable(brevio-web ${BREVIO_WEB_SOURCES})
  set_target_properties(brevio-web PROPERTIES SUFFIX ".js")
  target_link_libraries(brevio-web PRIVATE brevio_core)
  target_compile_options(brevio-web PRIVATE ${BREVIO_WARNINGS})
  target_link_options(brevio-web PRIVATE
    -sENVIRONMENT=worker -sMODULARIZE=1 -sEXPORT_NAME=BrevioModul
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536
    # Asyncify instruments every function that may be on the stack when a
    # request waits; through indirect calls that is nearly all. The native
    # stretches and the compiled expressions (the hot loop of a run) never
    # are: they do only computation and decline everything else to the
    # interpreter, and the heartbeat that could call out of them
    # (TFuttato::NativEletjel) is not set here. Left out, a run of the page
    # is as fast as the node front end's.
    "-sASYNCIFY_REMOVE=['*Nativ*','*KodKif*','*KodTorzs*']"
    -sFORCE_FILESYSTEM=1
    "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','FS','UTF8ToString']"
    "-sEXPORTED_FUNCTIONS=['_malloc','_free']")
endmacro()
