-- The registry changes waiting to be sent to eSocial, filled inside the database: the event's table
-- code ("S2200" ...), the registry row's keys (codigo1 the employer, codigo2 and codigo3 the row),
-- codigotexto the key of a row whose key is a text (a lotation's code), the kind of registry change
-- (cadastro), the operation (evento: 0 insertion, 1 change, 2 deletion)
-- and the send status.
CREATE TABLE esocial (
  sequencia    INTEGER NOT NULL,
  tabela       VARCHAR(10) NOT NULL,
  codigo1      INTEGER DEFAULT 0 NOT NULL,
  codigo2      INTEGER DEFAULT 0 NOT NULL,
  codigo3      INTEGER DEFAULT 0 NOT NULL,
  codigotexto  VARCHAR(30) DEFAULT '' NOT NULL,
  cadastro     INTEGER DEFAULT 0 NOT NULL,
  evento       SMALLINT DEFAULT 0 NOT NULL,
  meseano      DATE,
  enviado      SMALLINT DEFAULT 0 NOT NULL,
  protocolo    VARCHAR(60),
  reciboenvio  VARCHAR(40),
  CONSTRAINT pk_esocial PRIMARY KEY (sequencia)
);

CREATE INDEX ix_esocial_registro ON esocial (codigo1, codigo2, tabela, enviado);
