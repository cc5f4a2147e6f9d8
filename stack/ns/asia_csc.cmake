# NTT call state machine and error handler, on the shared dispatcher and
# error-handler frame.
add_library(ns_asia STATIC
  ${CMAKE_CURRENT_LIST_DIR}/asia/ntt_csc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asia/ntt_u.cpp)
target_include_directories(ns_asia PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(ns_asia PUBLIC ns_etsi)
