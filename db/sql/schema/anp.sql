-- Non-port casual workers contracted through a union (event S-1270): per month, establishment and tax
-- lotation (elot), the contribution bases and the contribution withheld. ativo 1 live, 9 deleted;
-- enviado 1 once sent.
CREATE TABLE anp (
  empreg      INTEGER NOT NULL,
  anpmac      DATE NOT NULL,
  codigo      INTEGER NOT NULL,
  codlotacao  VARCHAR(30) NOT NULL,
  vrbccp00    NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vrbccp15    NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vrbccp20    NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vrbccp25    NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vrbccp13    NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vrbcfgts    NUMERIC(15,2) DEFAULT 0 NOT NULL,
  vrdesccp    NUMERIC(15,2) DEFAULT 0 NOT NULL,
  ativo       SMALLINT DEFAULT 1 NOT NULL,
  enviado     SMALLINT DEFAULT 0 NOT NULL,
  protocolo   VARCHAR(60),
  recibo      VARCHAR(40),
  envio       TIMESTAMP
);
CREATE INDEX ix_anp_mes ON anp (empreg, anpmac, codigo, codlotacao);
