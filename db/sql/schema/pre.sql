-- Preliminary registrations of workers sent to eSocial before the full admission record. ativo 1 live,
-- 9 withdrawn after having been sent; enviado, protocolo and recibo are filled when it is sent.
CREATE TABLE pre (
  empreg     INTEGER NOT NULL,
  codigo     INTEGER NOT NULL,
  meseano    DATE,
  nome       VARCHAR(70),
  cpftrab    VARCHAR(11),
  nistrab    VARCHAR(11),
  dtnascto   DATE,
  dtadm      DATE,
  opcao      SMALLINT DEFAULT 0 NOT NULL,
  ativo      SMALLINT DEFAULT 1 NOT NULL,
  enviado    SMALLINT DEFAULT 0 NOT NULL,
  protocolo  VARCHAR(60),
  recibo     VARCHAR(40),
  envio      TIMESTAMP,
  CONSTRAINT pk_pre PRIMARY KEY (empreg, codigo)
);
