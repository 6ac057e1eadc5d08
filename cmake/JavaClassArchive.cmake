# Dumps the hosted JVM's class-data archive for a program (run with cmake -P): a first run of
# the program records the classes its start loads, a second has the JVM dump them into ARCHIVE
# and end the process at once. Both runs start the JVM with the program's own class path, the
# one the archive is then valid for.
#   cmake -DPROGRAM=<program> "-DARGS=<arguments>" -DARCHIVE=<file.jsa> -DWORK_DIR=<folder> -P JavaClassArchive.cmake
# ARGS are separated as a shell would; the program is given `--data-dir <folder>` after them.

# An old archive would be mapped by the recording run and override the dump's target.
file(REMOVE ${ARCHIVE})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(classes ${WORK_DIR}/classes.lst)
separate_arguments(args UNIX_COMMAND "${ARGS}")

function(run_with_java_options options)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "JAVA_TOOL_OPTIONS=${options}" ${PROGRAM} ${args}
                          --data-dir ${WORK_DIR}/data
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} with JAVA_TOOL_OPTIONS=${options} failed (${status}):\n${out}")
  endif()
endfunction()

run_with_java_options("-XX:DumpLoadedClassList=${classes}")
run_with_java_options("-Xshare:dump -XX:SharedClassListFile=${classes} -XX:SharedArchiveFile=${ARCHIVE}")
if(NOT EXISTS ${ARCHIVE})
  message(FATAL_ERROR "${PROGRAM} dumped no class-data archive to ${ARCHIVE}")
endif()
