// The page as a screen reader gets it: Chromium's accessibility tree
// through the DevTools protocol, read for one element at a time.

// The accessibility node of the element that `selector` finds, or null,
// with the text of its visible descendants.
export async function axNode(page, selector) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
    if (!nodeId) return null;
    const { node } = await cdp.send('DOM.describeNode', { nodeId });
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const found = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
    if (!found) return null;
    const texts = [];
    const walk = (n) => {
      if (!n || n.ignored) return;
      if (n.role?.value === 'StaticText') texts.push(n.name?.value ?? '');
      for (const child of n.childIds ?? []) walk(byId.get(child));
    };
    walk(found);
    return {
      role: found.role?.value,
      name: found.name?.value ?? '',
      ignored: found.ignored,
      focused: found.properties?.some((p) => p.name === 'focused' && p.value.value) ?? false,
      text: texts.join(''),
    };
  } finally {
    await cdp.detach();
  }
}
