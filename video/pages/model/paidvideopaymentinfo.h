#pragma once

// What the buy flow needs of a knowledge video: whether it must be bought and its price in coins.
struct PaidVideoPaymentInfo {
    bool needToPay = false;
    double price = 0.0;
    // Whether the goods record gave a price; without one the video cannot be paid for.
    bool hasPrice = false;

    bool operator==(const PaidVideoPaymentInfo &other) const = default;
};
