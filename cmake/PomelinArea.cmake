# pomelin_area(NAME [DEPS targets...] [TEST_DEPS targets...])
#
# Declares one area of engine/ or game/: a static library NAME made of the
# .cpp files of the calling folder (not its subfolders), and, when the mirror
# folder under tests/ holds .cpp files, a GoogleTest executable test_NAME
# registered with CTest. Areas named engine_* make up pomelin_engine, game_*
# make up pomelin_game.
set_property(GLOBAL PROPERTY POMELIN_ENGINE_AREAS "")
set_property(GLOBAL PROPERTY POMELIN_GAME_AREAS "")

function(pomelin_area NAME)
  cmake_parse_arguments(A "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_empty.cpp)
    file(WRITE ${stub} "// ${NAME} has no sources yet.\n")
    set(srcs ${stub})
  endif()
  add_library(${NAME} STATIC ${srcs})
  target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${NAME} PUBLIC POMELIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${NAME} PUBLIC ${A_DEPS})

  if(NAME MATCHES "^engine_")
    set_property(GLOBAL APPEND PROPERTY POMELIN_ENGINE_AREAS ${NAME})
  elseif(NAME MATCHES "^game_")
    set_property(GLOBAL APPEND PROPERTY POMELIN_GAME_AREAS ${NAME})
  endif()

  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB tsrcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${rel}/*.cpp)
  if(tsrcs)
    add_executable(test_${NAME} ${tsrcs})
    target_link_libraries(test_${NAME} PRIVATE ${NAME} ${A_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(test_${NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    gtest_discover_tests(test_${NAME}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endif()
endfunction()

# pomelin_engine and pomelin_game link every area of their layer.
function(pomelin_make_aggregates)
  get_property(engine_areas GLOBAL PROPERTY POMELIN_ENGINE_AREAS)
  get_property(game_areas GLOBAL PROPERTY POMELIN_GAME_AREAS)
  add_library(pomelin_engine INTERFACE)
  target_link_libraries(pomelin_engine INTERFACE ${engine_areas})
  add_library(pomelin_game INTERFACE)
  target_link_libraries(pomelin_game INTERFACE ${game_areas} pomelin_engine)
endfunction()

# pomelin_tool_tests(NAME LIBRARY): the GoogleTest executable test_tools_NAME
# of tests/tools/NAME/*.cpp, linked to the tool's LIBRARY; nothing when the
# folder holds no tests. Returns nothing; callers test with if(TARGET ...).
function(pomelin_tool_tests NAME LIBRARY)
  file(GLOB tsrcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/tools/${NAME}/*.cpp)
  if(NOT tsrcs)
    return()
  endif()
  add_executable(test_tools_${NAME} ${tsrcs})
  target_link_libraries(test_tools_${NAME} PRIVATE ${LIBRARY} GTest::gtest GTest::gtest_main)
  target_include_directories(test_tools_${NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(test_tools_${NAME} DISCOVERY_TIMEOUT 120)
endfunction()
