# The frame reads bottom up: a folder may include only what lies below it. Run as
#   cmake -DROOT=<source folder> -P cmake/check_includes.cmake
# it lists every #include that breaks a rule below and fails when there is one.

# Each rule: folders (under ROOT) whose files are checked | include prefixes they may not use.
set(rules
    # frame/core and frame/records need nothing of the frame above them.
    "frame/core|frame/data frame/services frame/routines frame/fields frame/text frame/options frame/mail frame/find frame/app frame/menu frame/search frame/users frame/pickers frame/tools frame/report frame/forms"
    "frame/records|frame/services frame/routines frame/fields frame/text frame/options frame/mail frame/find frame/app frame/menu frame/search frame/users frame/pickers frame/tools frame/report frame/forms"
    # The lower frame folders never reach up into the main window's folder.
    "frame/data frame/services frame/routines frame/fields frame/text frame/options frame/mail frame/find|frame/app"
    # The frame never includes a subsystem.
    "frame|registries calc controls reports esocial health files documents app"
    # The registries lie below the reports that list their rows.
    "registries|calc controls reports app"
    # The calculations lie below the controls and the reports; the controls below the reports.
    "calc|controls reports app"
    "controls|reports app")

set(faults "")
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folders)
    list(GET parts 1 forbidden)
    separate_arguments(folders)
    separate_arguments(forbidden)
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
        foreach(source IN LISTS sources)
            file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
            foreach(line IN LISTS includes)
                string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
                foreach(prefix IN LISTS forbidden)
                    if(included MATCHES "^${prefix}/")
                        file(RELATIVE_PATH shown "${ROOT}" "${source}")
                        string(APPEND faults "  ${shown}: #include \"${included}\"\n")
                    endif()
                endforeach()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes against the layers of the frame:\n${faults}")
endif()
