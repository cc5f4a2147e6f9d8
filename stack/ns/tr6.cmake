# 1TR6 call state machine and error handler, on the shared dispatcher
# steps and error-handler frame.
add_library(ns_tr6 STATIC
  ${CMAKE_CURRENT_LIST_DIR}/europe/tr6_csc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/tr6_err.cpp)
target_include_directories(ns_tr6 PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(ns_tr6 PUBLIC ns_etsi)
