# Staff pay through its windows on the ten-year database (see README.md, "Staff pay").
add_executable(pelm_bench_staffpay bench_staffpay.cpp)
target_link_libraries(pelm_bench_staffpay PRIVATE pelm_finance)
