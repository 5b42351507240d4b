#pragma once

#include <QString>
#include <exception>

// The sentence the login screen shows for a failure: an AppException's text without its leading
// "Exception: ", or "Erro ao conectar: " followed by the text of any other failure.
QString userErrorText(std::exception_ptr failure);

// A failure's own text with its first "Exception: " removed, so an AppException reads as its
// message and any other failure as what() says.
QString failureText(std::exception_ptr failure);

// True for an ExpiredAccountError, whatever its sentence (the panel's renewal message may not name
// the expiry), and for an AppException with "vencida"/"vencido" in its text.
bool isExpiredAccount(std::exception_ptr failure);
