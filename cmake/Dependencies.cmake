# The Debian libraries the engine layer is built on. DEPENDENCIES.md in the design notes
# says why each is found the way it is.
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)
if(BOXFIGHT_BENCH)
  find_package(benchmark REQUIRED)
endif()
