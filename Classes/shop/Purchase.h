#pragma once

class Reply;

/// Hands a product (see rules/Products.h) to the host's store. The server credits it, and the host's answer ends in
/// iosAndandroid::setPayResult. While another purchase waits for its answer, none starts and false is returned: the
/// player is told, and may give up waiting for it.
bool buyProduct(int productId);
/// The same behind the loading overlay, which stays for as long as the store takes.
void buyProductAndWait(int productId);

/// Whether a reply that need not carry a "result" counts as granted. A refusal is shown.
bool wasGranted(const Reply& reply);
