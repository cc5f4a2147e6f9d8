# VN3, VN6 and Hong Kong call state machines and error handlers, on the ETSI
# machine and the shared dispatcher and error-handler frame.
add_library(ns_french STATIC
  ${CMAKE_CURRENT_LIST_DIR}/asia/hkt_csc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/vn3_csc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/vn6_csc.cpp)
target_include_directories(ns_french PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(ns_french PUBLIC ns_etsi)
