-- The log of the last collective vacation run: one line per refusal or remark, numbered in the order of
-- writing. Kept per connection, so that two workstations running at once keep their own logs.
CREATE GLOBAL TEMPORARY TABLE errofe (
  funemp  INTEGER NOT NULL,
  funcod  INTEGER NOT NULL,
  funnom  VARCHAR(50),
  funmac  DATE,
  feripa  DATE,
  ferfpa  DATE,
  ferigo  DATE,
  ferfgo  DATE,
  ferper  INTEGER DEFAULT 1 NOT NULL,
  descri  VARCHAR(300),
  errseq  INTEGER NOT NULL
) ON COMMIT PRESERVE ROWS;
