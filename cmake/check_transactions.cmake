# Every write ends in the one write transaction (frame/data/write_transaction.h) and a read ends through
# Connection::endRead: nowhere outside frame/data does the program commit or roll back the connection by
# hand. Run as
#   cmake -DROOT=<source folder> -P cmake/check_transactions.cmake
# it lists every such call and fails when there is one.

set(folders app frame registries calc controls reports esocial health files documents)
set(faults "")
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        if(shown MATCHES "^frame/data/")
            continue()
        endif()
        file(STRINGS "${source}" calls REGEX "(zco|conexao|connection)[ \t]*(\\.|->)[ \t]*(commit|rollback)[ \t]*\\(")
        foreach(line IN LISTS calls)
            string(STRIP "${line}" line)
            string(APPEND faults "  ${shown}: ${line}\n")
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Commit or rollback by hand outside frame/data (use WriteTransaction, runWrite or "
                        "Connection::endRead):\n${faults}")
endif()
