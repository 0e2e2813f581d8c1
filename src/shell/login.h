#pragma once

#include <filesystem>

// Each runs until a student is logged in to the records, the login is skipped, or it is left.
namespace trig {

enum class LoginOutcome { LoggedIn, Skipped, Exit };

LoginOutcome frmLogin(const std::filesystem::path& dataFolder);
LoginOutcome frmNetworkLogin(const std::filesystem::path& dataFolder, int passwordOffset);

}  // namespace trig
