#pragma once
// How a project read ended when it did not fail with a run-time error.
enum class ProjectReadOutcome {
    Read,                 // the project is complete and may be swapped in
    PasswordRefused,      // the password prompt did not return the file's password
    VersionNotSupported,  // a binary file of version 8 or less: settings and chart read, empty journal
    NotTextProject,       // a text file that is not one of ours, or that holds no account
    DateRefused,          // a text file with a date that cannot be placed; the message names its line
    Cancelled,            // the user cancelled a question of the read; nothing of the file was taken
};
