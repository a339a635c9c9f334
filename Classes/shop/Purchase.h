#pragma once

class Reply;

/// Hands a product (see rules/Products.h) to the host's store. The server credits it, and the host's answer ends in
/// iosAndandroid::setPayResult. Nothing happens, and false is returned, while another purchase waits for its answer.
bool buyProduct(int productId);
/// The same behind the loading overlay, which stays for as long as the store takes.
void buyProductAndWait(int productId);

/// Whether a reply that need not carry a "result" counts as granted. A refusal is shown.
bool wasGranted(const Reply& reply);
