# Where the programs find their files (DataFolders): share/boxfight in the nearest folder above
# the executable. The build tree is laid out like the installed prefix, so that one rule finds
# them in both: the assets are a link to the sources' own, the jars are built into java/.
set(BOXFIGHT_INSTALL_SHARE_DIR share/boxfight)
set(BOXFIGHT_INSTALL_JAVA_DIR ${BOXFIGHT_INSTALL_SHARE_DIR}/java)
set(BOXFIGHT_SHARE_DIR ${PROJECT_BINARY_DIR}/${BOXFIGHT_INSTALL_SHARE_DIR})
set(BOXFIGHT_JAVA_DIR ${PROJECT_BINARY_DIR}/${BOXFIGHT_INSTALL_JAVA_DIR})
file(MAKE_DIRECTORY ${BOXFIGHT_SHARE_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${BOXFIGHT_SHARE_DIR}/assets SYMBOLIC)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${BOXFIGHT_INSTALL_SHARE_DIR}/assets)
