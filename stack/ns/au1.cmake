# Australian call state machine and error handler, on the shared
# dispatcher and error-handler frame.
add_library(ns_au1 STATIC
  ${CMAKE_CURRENT_LIST_DIR}/asia/au1_csc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/au1_err.cpp)
target_include_directories(ns_au1 PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(ns_au1 PUBLIC ns_etsi)
