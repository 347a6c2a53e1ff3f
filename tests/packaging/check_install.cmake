# Checks the game as "cmake --install --prefix TREE" installed it.
# Run as: cmake -DTREE=... -DAPP_ID=... -DVERSION=... -DICON_SIZES=16,32... -P check_install.cmake
include(${CMAKE_CURRENT_LIST_DIR}/installed_tree.cmake)
check_installed_tree(${TREE} ${TREE})
